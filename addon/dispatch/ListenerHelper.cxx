// SPDX-License-Identifier: Apache-2.0
#include "ListenerHelper.hxx"

#include "ListenerItemEventListener.hxx"

#include <algorithm>
#include <utility>

using namespace vost;

constinit ListenerHelper aListenerHelper;

namespace {

// Both maps of a new item start with room for this many paths, more than the add-on has.
constexpr std::size_t BUCKET_COUNT_HINT = 100;

ListenerItem lcl_NewItem(const Reference<XFrame>& xFrame) {
    ListenerItem aItem{ListenerMap(BUCKET_COUNT_HINT), DispatchMap(BUCKET_COUNT_HINT), xFrame,
                       Reference<XInterface>(xFrame, UNO_QUERY)};
    return aItem;
}

} // namespace

ListenerHelper::~ListenerHelper() {
    const std::unique_ptr<AllListeners> pItems = std::move(aListeners);
}

const AllListeners& ListenerHelper::Listeners() const {
    static const AllListeners s_aNone;
    return aListeners ? *aListeners : s_aNone;
}

void ListenerHelper::AddListener(const Reference<XFrame>& xFrame,
                                 const Reference<XStatusListener>& xControl,
                                 const OUString& aCommand) {
    ListenerItem* const pItem = FindItem(xFrame);
    if (!pItem)
        return;
    pItem->aContainer[aCommand].push_back(xControl);
}

void ListenerHelper::RemoveListener(const Reference<XFrame>& xFrame,
                                    const Reference<XStatusListener>& xControl,
                                    const OUString& aCommand) {
    ListenerItem* const pItem = FindItem(xFrame);
    if (!pItem)
        return;
    const ListenerMap::iterator pList = pItem->aContainer.find(aCommand);
    if (pList == pItem->aContainer.end())
        return;
    std::vector<Reference<XStatusListener>>& rListeners = pList->second;
    const auto pFound = std::find(rListeners.begin(), rListeners.end(), xControl);
    if (pFound == rListeners.end())
        return;
    // Released only once the list is whole again: the listener's destructor may call back.
    const Reference<XStatusListener> xRemoved = std::move(*pFound);
    rListeners.erase(pFound);
}

void ListenerHelper::Notify(const Reference<XFrame>& xFrame, const OUString& aCommand,
                            FeatureStateEvent& rEvent) {
    ListenerItem* const pItem = FindItem(xFrame);
    if (!pItem)
        return;
    const DispatchMap::const_iterator pDispatch = pItem->aDispatchMap.find(aCommand);
    rEvent.Source =
        pDispatch == pItem->aDispatchMap.end() ? Reference<XDispatch>() : pDispatch->second;
    const ListenerMap::const_iterator pList = pItem->aContainer.find(aCommand);
    if (pList == pItem->aContainer.end())
        return;
    // A listener may add or remove listeners, or dispose the window, while it is told; the
    // copy keeps this call's order and keeps every listener alive until its turn.
    const std::vector<Reference<XStatusListener>> aListenersToTell = pList->second;
    for (const Reference<XStatusListener>& xListener : aListenersToTell)
        xListener->statusChanged(rEvent);
}

Reference<XDispatch> ListenerHelper::GetDispatch(const Reference<XFrame>& xFrame,
                                                 const OUString& aCommand) {
    const ListenerItem* const pItem = FindItem(xFrame);
    if (!pItem)
        return Reference<XDispatch>();
    const DispatchMap::const_iterator pDispatch = pItem->aDispatchMap.find(aCommand);
    return pDispatch == pItem->aDispatchMap.end() ? Reference<XDispatch>() : pDispatch->second;
}

void ListenerHelper::AddDispatch(const Reference<XDispatch>& xDispatch,
                                 const Reference<XFrame>& xFrame, const OUString& aCommand) {
    if (ListenerItem* const pItem = FindItem(xFrame)) {
        // The object replaced goes only after the map holds the new one.
        const Reference<XDispatch> xReplaced =
            std::exchange(pItem->aDispatchMap[aCommand], xDispatch);
        return;
    }
    ListenerItem aItem = lcl_NewItem(xFrame);
    aItem.aDispatchMap[aCommand] = xDispatch;
    if (!aListeners)
        aListeners = std::make_unique<AllListeners>();
    aListeners->append(std::move(aItem));
    xFrame->addEventListener(new ListenerItemEventListener(xFrame));
}

void ListenerHelper::RemoveItem(const Reference<XFrame>& xFrame) {
    ListenerItem* const pItem = FindItem(xFrame);
    if (!pItem)
        return;
    // The item's last references are released only after it has left the list: the
    // destructors of its dispatch objects and listeners may call the registry again.
    const ListenerItem aRemoved = aListeners->remove(*pItem);
}

ListenerItem* ListenerHelper::FindItem(const Reference<XFrame>& xFrame) {
    return aListeners ? aListeners->find(xFrame) : nullptr;
}
