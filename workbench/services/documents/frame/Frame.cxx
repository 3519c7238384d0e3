// SPDX-License-Identifier: Apache-2.0
#include "Frame.hxx"

#include "../events/DocumentEventBroadcaster.hxx"
#include "../events/DocumentEventNames.hxx"
#include "ConfiguredProtocolHandler.hxx"
#include "ContainerWindow.hxx"
#include "HostCommandDispatch.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <string>

namespace workbench {

using namespace vost;

namespace {
// Runs a document window from construction to close: it holds one view and the window's layout,
// sends document events and frame actions as they change, and finds dispatch objects for URLs.
// Replacing a view and closing the window share two steps: prepareClosing announces while the view
// is still held, then closeComponent takes it out and disposes it. m_bDisposed is set as closing
// starts and turns away late activation, new listeners and newly configured protocol handlers.
// Queries try protocol handlers before the view's own commands.
constexpr char LAYOUT_MANAGER[] = "LayoutManager";
}

// The affinity is read through m_pContext because `context` has already been moved from. This
// relies on m_pContext being declared before m_aOwningThread in the class.
Frame::Frame(std::shared_ptr<HostContext> context, OUString title, FrameOptions options)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()),
      m_xContainerWindow(new ContainerWindow(std::move(title))), m_aOptions(options) {
    ++m_pContext->openWindows;
    if (m_aOptions.layout == FrameLayout::NoLayoutManager)
        return;
    const WindowLayouts& rLayouts = WindowLayouts::of(*m_pContext);
    if (!rLayouts.make)
        return;
    m_xLayout = rLayouts.make(m_pContext);
    // The flag is true only for LayoutManagerWithoutEvents. m_xLayout stays the host's full layout
    // either way; only what the property hands out differs.
    m_xPublishedLayoutManager =
        m_xLayout->published(m_aOptions.layout == FrameLayout::LayoutManagerWithoutEvents);
}

// A frame dropped without dispose still gives back its place in the window count. After closeHere
// the count is already lowered, so one window goes from 1 to 0 and stays there.
Frame::~Frame() {
    if (!m_bDisposed)
        --m_pContext->openWindows;
}

void Frame::setComponent(const Reference<DocumentController>& xController,
                         const OUString& rModule) {
    const bool bReplacing = m_xController.is();
    if (bReplacing) {
        // The model of the new view decides the document's fate: a second view of the same model
        // gives false and the document lives on, while another model, or no new view, closes it.
        closeComponent(
            prepareClosing(xController.is() ? xController->model() : Reference<XModel>()));
        if (m_xLayout.is())
            m_xLayout->detachModule();
    }
    m_xController = xController;
    if (m_xController.is())
        m_xController->attachFrame(*this);
    if (m_xLayout.is())
        m_xLayout->attachModule(Reference<XFrame>(this), rModule);
    // bReplacing was taken at the top because m_xController already holds the new view here.
    tellFrameAction(bReplacing ? FrameAction::COMPONENT_REATTACHED
                               : FrameAction::COMPONENT_ATTACHED);
}

void Frame::activate() {
    m_pContext->note("Frame.activate");
    if (m_bActive || m_bDisposed)
        return;
    // Set before anyone is told, so a listener that calls activate again returns at the check
    // above.
    m_bActive = true;
    tellFrameAction(FrameAction::FRAME_ACTIVATED);
    fireDocumentEvent(document_events::FOCUS);
}

void Frame::deactivate() {
    m_pContext->note("Frame.deactivate");
    // There is no test of m_bDisposed here: closeHere sets that flag before it calls deactivate,
    // and such a test would swallow the last deactivation.
    if (!m_bActive)
        return;
    // Listeners still find isActive() true during this action; the unfocus event that follows
    // finds it false.
    tellFrameAction(FrameAction::FRAME_DEACTIVATING);
    m_bActive = false;
    fireDocumentEvent(document_events::UNFOCUS);
}

void Frame::changeContext() {
    m_pContext->note("Frame.changeContext");
    if (!m_bDisposed)
        tellFrameAction(FrameAction::CONTEXT_CHANGED);
}

void Frame::saveDocument() {
    fireDocumentEvent(document_events::SAVE);
    fireDocumentEvent(document_events::SAVE_DONE);
}

void Frame::registerProtocolHandler(const OUString& rProtocol,
                                    const Reference<XDispatchProvider>& xProvider) {
    keepProtocolHandler(rProtocol, xProvider);
    // Toolbar items of that protocol found no dispatch object, or another one, until now.
    if (m_xLayout.is())
        m_xLayout->rebindToolbarControls();
}

void Frame::keepProtocolHandler(const OUString& rProtocol,
                                const Reference<XDispatchProvider>& xProvider) {
    auto it =
        std::find_if(m_aProtocolHandlers.begin(), m_aProtocolHandlers.end(),
                     [&](const ProtocolHandler& rHandler) { return rHandler.first == rProtocol; });
    // Replacing in place keeps one entry for each protocol, so the first match in providerFor is
    // the only one.
    if (it != m_aProtocolHandlers.end())
        it->second = xProvider;
    else
        m_aProtocolHandlers.emplace_back(rProtocol, xProvider);
}

void Frame::dispose() {
    // Any thread may close a window: the closing is handed to the user-interface thread.
    m_pContext->enter("Frame.dispose");
    // Reached only if the journaled call above does not throw; otherwise the window stays open and
    // can be closed later.
    close();
}

void Frame::close() {
    // A window closes on the user-interface thread, where its toolbars and menus are worked.
    m_pContext->userInterface.call([this] { closeHere(); });
}

void Frame::closeHere() {
    if (m_bDisposed)
        return;
    // Set before any listener runs, so a nested dispose returns at once and a listener added
    // during the closing is told `disposing` instead of being kept.
    m_bDisposed = true;
    // Listeners may drop the last references to this frame while they are told.
    const Reference<XInterface> xSelf(static_cast<XFrame*>(this));
    // Must come while the view is still held, since the unfocus event finds its document through
    // m_xController.
    if (m_bActive)
        deactivate();
    // An empty kept model means that the document closes whenever the view has one. The
    // announcement comes before the listener lists are emptied, or nobody would hear
    // COMPONENT_DETACHING.
    const bool bClosesDocument = prepareClosing(Reference<XModel>());
    m_aListeners.disposeAll(xSelf);
    tellDisposing(m_aFrameActionListeners.takeAll(), xSelf);
    {
        // Providers may hold the frame, as a protocol handler does.
        std::vector<ProtocolHandler> handlers;
        // The swap empties the member at once but keeps the providers alive to the end of this
        // block, after layout, view and document are closed.
        handlers.swap(m_aProtocolHandlers);
        closeLayout();
        closeComponent(bClosesDocument);
        m_xContainerWindow.clear();
    }
    // Only now has the window let go of everything in it.
    --m_pContext->openWindows;
}

void Frame::addEventListener(const Reference<XEventListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "Frame.addEventListener");
    if (!m_bDisposed) {
        m_aListeners.add(xListener);
        return;
    }
    if (xListener.is())
        xListener->disposing(EventObject{Reference<XInterface>(static_cast<XFrame*>(this))});
}

void Frame::removeEventListener(const Reference<XEventListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "Frame.removeEventListener");
    m_aListeners.remove(xListener);
}

Reference<XWindow> Frame::getContainerWindow() {
    m_pContext->enter(m_aOwningThread, "Frame.getContainerWindow");
    return m_xContainerWindow;
}

Reference<XController> Frame::getController() {
    m_pContext->enter(m_aOwningThread, "Frame.getController");
    return Reference<XController>(m_xController);
}

void Frame::addFrameActionListener(const Reference<XFrameActionListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "Frame.addFrameActionListener");
    if (!m_bDisposed) {
        m_aFrameActionListeners.add(xListener);
        return;
    }
    if (xListener.is())
        xListener->disposing(EventObject{Reference<XInterface>(static_cast<XFrame*>(this))});
}

void Frame::removeFrameActionListener(const Reference<XFrameActionListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "Frame.removeFrameActionListener");
    m_aFrameActionListeners.remove(xListener);
}

Reference<XDispatch> Frame::queryDispatch(const URL& aURL, const OUString& sTargetFrameName,
                                          std::int32_t nSearchFlags) {
    m_pContext->enter(m_aOwningThread, "Frame.queryDispatch", aURL.Complete);
    // A provider registered for the host's own protocol takes its commands over. When a provider
    // is found its answer is final: an empty dispatch from it does not fall back to the view.
    if (const Reference<XDispatchProvider> xProvider = providerFor(aURL); xProvider.is())
        return xProvider->queryDispatch(aURL, sTargetFrameName, nSearchFlags);
    if (!aURL.Protocol.equalsAscii(HOST_COMMAND_PROTOCOL) || !m_xController.is() ||
        !m_xController->supportsCommand(aURL.Path))
        return Reference<XDispatch>();
    return Reference<XDispatch>(new HostCommandDispatch(m_pContext, m_xController));
}

Sequence<Reference<XDispatch>>
Frame::queryDispatches(const Sequence<DispatchDescriptor>& lDescriptors) {
    m_pContext->enter(m_aOwningThread, "Frame.queryDispatches", lDescriptors.getLength());
    // The result has one entry for each descriptor in the same order, and an entry stays empty
    // where no dispatch was found. Each goes through queryDispatch and is journaled there too.
    Sequence<Reference<XDispatch>> lDispatches(lDescriptors.getLength());
    for (std::int32_t i = 0; i < lDescriptors.getLength(); ++i)
        lDispatches[i] = queryDispatch(lDescriptors[i].FeatureURL, lDescriptors[i].FrameName,
                                       lDescriptors[i].SearchFlags);
    return lDispatches;
}

void Frame::setPropertyValue(const OUString& aPropertyName, const Any&) {
    m_pContext->enter(m_aOwningThread, "Frame.setPropertyValue", aPropertyName);
    throw IllegalArgumentException(
        OUString::fromUtf8("the frame's property \"" + aPropertyName.toUtf8() + "\" cannot be set"),
        Reference<XInterface>(static_cast<XFrame*>(this)), 0);
}

Any Frame::getPropertyValue(const OUString& aPropertyName) {
    m_pContext->enter(m_aOwningThread, "Frame.getPropertyValue", aPropertyName);
    if (!aPropertyName.equalsAscii(LAYOUT_MANAGER))
        throw IllegalArgumentException(
            OUString::fromUtf8("a frame has no property \"" + aPropertyName.toUtf8() + "\""),
            Reference<XInterface>(static_cast<XFrame*>(this)), 0);
    return Any(m_xPublishedLayoutManager);
}

Reference<XDispatchProvider> Frame::providerFor(const URL& rURL) {
    for (const ProtocolHandler& rHandler : m_aProtocolHandlers)
        if (rHandler.first == rURL.Protocol)
            return rHandler.second;
    // A handler made after closing would be kept in a list that closeHere has already emptied, and
    // it may hold this frame. Host commands are left to the view in queryDispatch.
    if (m_bDisposed || rURL.Protocol.isEmpty() || rURL.Protocol.equalsAscii(HOST_COMMAND_PROTOCOL))
        return Reference<XDispatchProvider>();
    // Kept until the frame goes, like a registered one; one that cannot be made is tried again
    // at the next query.
    Reference<XDispatchProvider> xHandler =
        createConfiguredHandler(*m_pContext, rURL.Complete, Reference<XFrame>(this));
    // Kept without rebinding the toolbars, because this runs in the middle of a query.
    if (xHandler.is())
        keepProtocolHandler(rURL.Protocol, xHandler);
    return xHandler;
}

bool Frame::prepareClosing(const Reference<XModel>& xKeptModel) {
    if (!m_xController.is())
        return false;
    // Each window shows its own document: closing the view closes the document too.
    const bool bWithDocument = m_xController->model().is() && m_xController->model() != xKeptModel;
    // With model A shown, keeping B or nothing announces the unload and returns true; keeping A
    // announces only the view's closing and returns false.
    if (bWithDocument)
        fireDocumentEvent(document_events::PREPARE_UNLOAD);
    fireDocumentEvent(document_events::PREPARE_VIEW_CLOSING);
    tellFrameAction(FrameAction::COMPONENT_DETACHING);
    return bWithDocument;
}

void Frame::closeComponent(bool bWithDocument) {
    // Taken out of the member first, so code called during the disposal finds no view in the
    // frame.
    Reference<DocumentController> xController = std::move(m_xController);
    if (!xController.is())
        return;
    // Fetched before the view is disposed, as the events below and the document's own disposal
    // still need it.
    const Reference<XModel> xModel = xController->model();
    xController->dispose();
    // The free function is named in full because the member of the same name would find
    // m_xController empty and send nothing.
    workbench::fireDocumentEvent(xModel, document_events::VIEW_CLOSED, Reference<XFrame>(this));
    if (!bWithDocument)
        return;
    workbench::fireDocumentEvent(xModel, document_events::UNLOAD, Reference<XFrame>(this));
    // Comes last, so that the unload event still reaches a document that is not yet disposed.
    xModel->dispose();
}

void Frame::fireDocumentEvent(const char* pName) {
    // Without a view there is no document to tell, so saveDocument on an empty frame sends
    // nothing.
    if (m_xController.is())
        workbench::fireDocumentEvent(m_xController->model(), pName, Reference<XFrame>(this));
}

void Frame::tellFrameAction(FrameAction eAction) {
    const FrameActionEvent event{Reference<XInterface>(static_cast<XFrame*>(this)),
                                 Reference<XFrame>(this), eAction};
    // A listener may end the frame while it is told: the event holds it until all have heard.
    for (const Reference<XFrameActionListener>& xListener : m_aFrameActionListeners.snapshot()) {
        // The try sits inside the loop so that one failing listener does not keep the news from
        // the rest.
        try {
            xListener->frameAction(event);
        } catch (const Exception& e) {
            // The host's window goes on whatever a listener does with the news.
            m_pContext->note("Frame.listenerFailed", e.Message.toUtf8());
        }
    }
}

void Frame::closeLayout() {
    if (m_xLayout.is())
        m_xLayout->dispose();
    m_xLayout.clear();
    // The published manager may be a reduced view of the layout, so it is dropped along with it.
    m_xPublishedLayoutManager.clear();
}

} // namespace workbench
