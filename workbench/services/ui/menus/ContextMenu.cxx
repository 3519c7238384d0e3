// SPDX-License-Identifier: Apache-2.0
#include "ContextMenu.hxx"

#include "../../documents/frame/CommandUrl.hxx"
#include "../../documents/frame/Frame.hxx"

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XController.hxx>
#include <vost/frame/XDispatchProvider.hxx>
#include <vost/frame/XStatusListener.hxx>

namespace workbench {

using namespace vost;

namespace {

/// Takes the state a dispatch object tells a menu entry; disabled until told otherwise.
class EntryState : public WeakImplHelper1<XStatusListener> {
public:
    void statusChanged(const FeatureStateEvent& event) override { bEnabled = event.IsEnabled; }
    // Nothing to release: bind registers this object and removes it again within one step.
    void disposing(const EventObject&) override {}

    bool bEnabled = false;
};

} // namespace

// Submenus are built here too, through bind, so the whole tree asks for its dispatch objects at
// once and not when a submenu is opened.
ContextMenu::ContextMenu(std::shared_ptr<HostContext> context, const Reference<Frame>& xFrame,
                         const MenuItems& rItems)
    : m_pContext(std::move(context)), m_aFrame(Reference<XFrame>(xFrame)) {
    m_aEntries.reserve(rItems.size());
    for (const MenuItem& rItem : rItems)
        m_aEntries.push_back(bind(rItem, xFrame));
}

ContextMenu::ContextMenu(ContextMenu&&) noexcept = default;
ContextMenu& ContextMenu::operator=(ContextMenu&&) noexcept = default;
ContextMenu::~ContextMenu() = default;

ContextMenu::Entry ContextMenu::bind(const MenuItem& rItem, const Reference<Frame>& xFrame) {
    // Enabled at first, which stands for commands outside the host's protocol: their state is not
    // asked for, so having a dispatch object is enough.
    Entry entry{rItem, parseCommandUrl(rItem.commandUrl), {}, true, {}};
    if (rItem.kind == MenuItem::Kind::Submenu)
        entry.pSubmenu = std::make_unique<ContextMenu>(m_pContext, xFrame, rItem.submenu);
    const Reference<XDispatchProvider> xProvider(xFrame);
    if (rItem.kind == MenuItem::Kind::Command && xProvider.is())
        callOut(entry, "queryDispatch",
                [&] { entry.xDispatch = xProvider->queryDispatch(entry.aURL, OUString(), 0); });
    if (entry.xDispatch.is() && entry.aURL.Protocol.equalsAscii(HOST_COMMAND_PROTOCOL))
        callOut(entry, "addStatusListener", [&] {
            // Only what the dispatch object tells while the listener is being added or removed
            // counts. If it tells nothing, the new EntryState is still false and the entry becomes
            // disabled.
            const Reference<EntryState> xState(new EntryState);
            entry.xDispatch->addStatusListener(Reference<XStatusListener>(xState), entry.aURL);
            entry.xDispatch->removeStatusListener(Reference<XStatusListener>(xState), entry.aURL);
            entry.bEnabled = xState->bEnabled;
        });
    return entry;
}

// A separator never gets a dispatch object, so it is disabled by the last test. An index past the
// end raises std::out_of_range.
bool ContextMenu::isEnabled(std::size_t nIndex) const {
    const Entry& rEntry = m_aEntries.at(nIndex);
    if (rEntry.pSubmenu)
        return rEntry.pSubmenu->size() > 0;
    return rEntry.xDispatch.is() && rEntry.bEnabled;
}

ContextMenu* ContextMenu::openSubmenu(std::size_t nIndex) {
    // isEnabled has already checked the index, and an enabled command entry has no submenu, so it
    // gives nullptr as well.
    return isEnabled(nIndex) ? m_aEntries[nIndex].pSubmenu.get() : nullptr;
}

bool ContextMenu::choose(std::size_t nIndex) {
    const Entry& rEntry = m_aEntries.at(nIndex);
    if (!rEntry.xDispatch.is() || !rEntry.bEnabled || !showsDocument())
        return false;
    // The dispatch may close the window, and with it whatever else holds the dispatch object.
    const Reference<XDispatch> xDispatch = rEntry.xDispatch;
    return callOut(rEntry, "dispatch", [&] { xDispatch->dispatch(rEntry.aURL, {}); });
}

// The weak reference gives nothing once the frame is gone; a frame that still exists but has no
// view counts as closed too.
bool ContextMenu::showsDocument() const {
    const Reference<XFrame> xFrame = m_aFrame.get();
    return xFrame.is() && static_cast<const Frame&>(*xFrame.get()).view().is();
}

// Catches only host exceptions; others pass through. choose returns the result to its caller,
// while bind ignores it and goes on with the entry as far as it was filled.
template <class Call>
bool ContextMenu::callOut(const Entry& rEntry, std::string_view what, const Call& call) {
    try {
        call();
        return true;
    } catch (const Exception& e) {
        std::string detail = rEntry.item.commandUrl.toUtf8();
        detail.append(" ").append(what).append(": ").append(e.Message.toUtf8());
        m_pContext->note("ContextMenu.callFailed", std::move(detail));
        return false;
    }
}

} // namespace workbench
