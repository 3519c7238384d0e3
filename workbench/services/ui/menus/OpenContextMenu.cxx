// SPDX-License-Identifier: Apache-2.0
#include "OpenContextMenu.hxx"

#include "../../documents/frame/Frame.hxx"
#include "MenuContainerReader.hxx"
#include "MenuContainerWriter.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

using namespace vost;

namespace {

// Builds a context menu by passing the host's own items through the interceptors of a view.
// openContextMenu owns the running list and gives it to InterceptorRound::ask, which writes it
// into a container, lets one interceptor work on that and reads it back only when the answer
// adopts the changes. The Turn that comes back tells the loop to give up, to stop asking or to go
// on. The list carries adopted changes from one interceptor to the next.
MenuItem hostCommand(const char* pLabel, const char* pCommandUrl) {
    MenuItem item;
    item.label = OUString::createFromAscii(pLabel);
    item.commandUrl = OUString::createFromAscii(pCommandUrl);
    return item;
}

/// One interceptor's turn: the menu it leaves, and whether the host asks the next one.
struct Turn {
    // False only for a cancelled menu. The loop tests it first, so bAskNext has no effect then.
    bool bShown = true;
    // With both defaults a Turn means "go on", so `return {}` serves ignored, adopted and failed
    // turns alike.
    bool bAskNext = true;
};

// Holds what stays the same for all interceptors of one opening: the view, its window and the
// position.
class InterceptorRound {
public:
    InterceptorRound(const Reference<DocumentController>& xView, const Frame& rFrame,
                     Point aPosition)
        : m_pContext(xView->sharedContext()), m_xView(xView), m_xWindow(rFrame.containerWindow()),
          m_aPosition(aPosition) {}

    // `rItems` is assigned only from a finished read, so an exception raised by the interceptor or
    // by the reading leaves the list as it was before this turn.
    Turn ask(const Reference<XContextMenuInterceptor>& xInterceptor, MenuItems& rItems) {
        const Reference<ActionTriggerContainer> xCopy = writeMenuContainer(m_pContext, rItems);
        const ContextMenuExecuteEvent event{m_xWindow, m_aPosition,
                                            Reference<XIndexContainer>(xCopy),
                                            Reference<XSelectionSupplier>(m_xView)};
        // Reading the changed copy belongs inside the try as well: readMenuContainer passes on an
        // exception of the container itself, and that must cost only this interceptor its turn.
        try {
            switch (xInterceptor->notifyContextMenuExecute(event)) {
            case ContextMenuInterceptorAction::IGNORED:
                return {};
            case ContextMenuInterceptorAction::CANCELLED:
                m_pContext->note("ContextMenu.cancelled");
                return {false, false};
            case ContextMenuInterceptorAction::EXECUTE_MODIFIED:
                rItems = readMenuContainer(*m_pContext, Reference<XIndexAccess>(xCopy));
                return {true, false};
            case ContextMenuInterceptorAction::CONTINUE_MODIFIED:
                rItems = readMenuContainer(*m_pContext, Reference<XIndexAccess>(xCopy));
                return {};
            }
            // Reached only when no case matched, since each case returns.
            m_pContext->note("ContextMenu.interceptorFailed", "an answer that is no action");
        } catch (const Exception& e) {
            m_pContext->note("ContextMenu.interceptorFailed", e.Message.toUtf8());
        }
        return {};
    }

private:
    std::shared_ptr<HostContext> m_pContext;
    Reference<DocumentController> m_xView;
    Reference<XWindow> m_xWindow;
    Point m_aPosition;
};

} // namespace

MenuItems hostContextMenuItems() {
    return {hostCommand("Cut", ".kiv:Cut"), hostCommand("Copy", ".kiv:Copy"),
            hostCommand("Paste", ".kiv:Paste")};
}

std::optional<ContextMenu> openContextMenu(const Reference<DocumentController>& xView,
                                           Point aPosition) {
    HostContext& rContext = *xView->sharedContext();
    rContext.note("ContextMenu.open",
                  std::to_string(aPosition.X) + "," + std::to_string(aPosition.Y));
    const Reference<Frame> xFrame = xView->frame();
    // The opening is already journaled here, so "ContextMenu.open" can stand without a
    // "ContextMenu.shown" after it.
    if (!xFrame.is() || xView->isDisposed())
        return std::nullopt;
    InterceptorRound round(xView, *xFrame.get(), aPosition);
    MenuItems items = hostContextMenuItems();
    for (const auto& xInterceptor : xView->contextMenuInterceptors()) {
        const Turn turn = round.ask(xInterceptor, items);
        if (!turn.bShown)
            return std::nullopt;
        // If the first interceptor answers CONTINUE_MODIFIED and the second EXECUTE_MODIFIED, a
        // third is not asked and the menu shows the second's version of the first's changes.
        if (!turn.bAskNext)
            break;
    }
    // Counts the top level only: a submenu is one entry whatever it holds. The host's untouched
    // menu gives "3 entries".
    rContext.note("ContextMenu.shown", std::to_string(items.size()) + " entries");
    return ContextMenu(xView->sharedContext(), xFrame, items);
}

} // namespace workbench
