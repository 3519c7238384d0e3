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

void ListenerHelper::AddListener(const Reference<XFrame>& xFrame,
                                 const Reference<XStatusListener>& xControl,
                                 const OUString& aCommand) {
    const AllListeners::iterator pItem = FindItem(xFrame);
    if (pItem == aListeners.end())
        return;
    pItem->aContainer[aCommand].push_back(xControl);
}

void ListenerHelper::RemoveListener(const Reference<XFrame>& xFrame,
                                    const Reference<XStatusListener>& xControl,
                                    const OUString& aCommand) {
    const AllListeners::iterator pItem = FindItem(xFrame);
    if (pItem == aListeners.end())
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
    const AllListeners::iterator pItem = FindItem(xFrame);
    if (pItem == aListeners.end())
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
    const AllListeners::iterator pItem = FindItem(xFrame);
    if (pItem == aListeners.end())
        return Reference<XDispatch>();
    const DispatchMap::const_iterator pDispatch = pItem->aDispatchMap.find(aCommand);
    return pDispatch == pItem->aDispatchMap.end() ? Reference<XDispatch>() : pDispatch->second;
}

void ListenerHelper::AddDispatch(const Reference<XDispatch>& xDispatch,
                                 const Reference<XFrame>& xFrame, const OUString& aCommand) {
    const AllListeners::iterator pItem = FindItem(xFrame);
    if (pItem != aListeners.end()) {
        // The object replaced goes only after the map holds the new one.
        const Reference<XDispatch> xReplaced =
            std::exchange(pItem->aDispatchMap[aCommand], xDispatch);
        return;
    }
    ListenerItem aItem = lcl_NewItem(xFrame);
    aItem.aDispatchMap[aCommand] = xDispatch;
    aListeners.push_back(std::move(aItem));
    xFrame->addEventListener(new ListenerItemEventListener(xFrame));
}

void ListenerHelper::RemoveItem(const Reference<XFrame>& xFrame) {
    const AllListeners::iterator pItem = FindItem(xFrame);
    if (pItem == aListeners.end())
        return;
    // The item's last references are released only after it has left the list: the
    // destructors of its dispatch objects and listeners may call the registry again.
    const ListenerItem aRemoved = std::move(*pItem);
    aListeners.erase(pItem);
}

AllListeners::iterator ListenerHelper::FindItem(const Reference<XFrame>& xFrame) {
    // The dispatch objects of a window pass the very reference its item was made with, and the
    // same pointer is the same window: most lookups end here, without a query.
    const AllListeners::iterator pSamePointer =
        std::find_if(aListeners.begin(), aListeners.end(), [&xFrame](const ListenerItem& rItem) {
            return rItem.xFrame.get() == xFrame.get();
        });
    if (pSamePointer != aListeners.end())
        return pSamePointer;
    // Otherwise one query for the window asked about; each item's identity was taken when it
    // was made, so a window the registry does not know costs a pointer comparison per item.
    const Reference<XInterface> xIdentity(xFrame, UNO_QUERY);
    if (!xIdentity.is())
        return aListeners.end();
    return std::find_if(aListeners.begin(), aListeners.end(),
                        [&xIdentity](const ListenerItem& rItem) {
                            return rItem.xFrameIdentity.get() == xIdentity.get();
                        });
}
