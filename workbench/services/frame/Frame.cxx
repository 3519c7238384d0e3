/*
 * Ties a document's view, its window and its layout manager together and tells listeners when
 * these change. Commands are routed first to the handler registered for the URL's protocol, then,
 * for the host's own protocol, to the view. Replacing the view and disposing the frame share
 * closeComponent, which decides whether the document ends with its view. Once disposed, the frame
 * keeps no new listeners.
 */
#include "Frame.hxx"

#include "../awt/ContainerWindow.hxx"
#include "../ui/LayoutManager.hxx"
#include "../ui/LayoutManagerWithoutEvents.hxx"
#include "HostCommandDispatch.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <string>

namespace workbench {

using namespace vost;

namespace {
constexpr char LAYOUT_MANAGER[] = "LayoutManager";
}

Frame::Frame(std::shared_ptr<HostContext> context, OUString title, FrameOptions options)
    : m_pContext(std::move(context)), m_xContainerWindow(new ContainerWindow(std::move(title))),
      m_aOptions(options) {
    // Both layout manager references stay empty in this case, so every later use of
    // m_xLayoutManager tests it first.
    if (m_aOptions.layout == FrameLayout::NoLayoutManager)
        return;
    m_xLayoutManager = new LayoutManager(m_pContext);
    // The frame itself works with m_xLayoutManager; the "LayoutManager" property hands out the
    // published one, which is either a wrapper around it or the same object.
    if (m_aOptions.layout == FrameLayout::LayoutManagerWithoutEvents)
        m_xPublishedLayoutManager = new LayoutManagerWithoutEvents(m_xLayoutManager);
    else
        m_xPublishedLayoutManager = m_xLayoutManager;
}

Frame::~Frame() = default;

void Frame::setComponent(const Reference<DocumentController>& xController,
                         const OUString& rModule) {
    const bool bReplacing = m_xController.is();
    if (bReplacing) {
        // Told while the old view is still in place, so that listeners can still reach it through
        // getController.
        tellFrameAction(FrameAction::COMPONENT_DETACHING);
        // The new view's model is passed as the one to keep: if both views show the same document,
        // only the old view is disposed. Without a new view nothing is kept, and the old document
        // is disposed too.
        closeComponent(xController.is() ? xController->getModel() : Reference<XModel>());
        if (m_xLayoutManager.is())
            m_xLayoutManager->detachModule();
    }
    m_xController = xController;
    // The view learns its frame before the layout manager attaches the module and before listeners
    // are told, so those find a view that is already connected.
    if (m_xController.is())
        m_xController->attachFrame(Reference<XFrame>(this));
    if (m_xLayoutManager.is())
        m_xLayoutManager->attachModule(Reference<XFrame>(this), rModule);
    tellFrameAction(bReplacing ? FrameAction::COMPONENT_REATTACHED
                               : FrameAction::COMPONENT_ATTACHED);
}

void Frame::activate() {
    m_pContext->note("Frame.activate");
    // A repeated activation, or one after dispose, is journaled but tells listeners nothing.
    if (m_bActive || m_bDisposed)
        return;
    m_bActive = true;
    tellFrameAction(FrameAction::FRAME_ACTIVATED);
}

void Frame::deactivate() {
    m_pContext->note("Frame.deactivate");
    if (!m_bActive)
        return;
    // The flag is cleared only after the listeners have been told, the reverse of activate, so the
    // frame still counts as active while they hear of it.
    tellFrameAction(FrameAction::FRAME_DEACTIVATING);
    m_bActive = false;
}

void Frame::changeContext() {
    m_pContext->note("Frame.changeContext");
    if (!m_bDisposed)
        tellFrameAction(FrameAction::CONTEXT_CHANGED);
}

// There is one provider for a protocol: registering it again replaces the earlier one instead of
// adding a second that providerFor would never reach.
void Frame::registerProtocolHandler(const OUString& rProtocol,
                                    const Reference<XDispatchProvider>& xProvider) {
    auto it =
        std::find_if(m_aProtocolHandlers.begin(), m_aProtocolHandlers.end(),
                     [&](const ProtocolHandler& rHandler) { return rHandler.first == rProtocol; });
    if (it != m_aProtocolHandlers.end())
        it->second = xProvider;
    else
        m_aProtocolHandlers.emplace_back(rProtocol, xProvider);
    // Toolbar items of that protocol found no dispatch object, or another one, until now.
    if (m_xLayoutManager.is())
        m_xLayoutManager->rebindToolbarControls();
}

void Frame::dispose() {
    m_pContext->enter("Frame.dispose");
    if (m_bDisposed)
        return;
    // Set before anything is told, so that a listener calling dispose again returns at once, and
    // one added from now on is told `disposing` instead of being kept.
    m_bDisposed = true;
    // Listeners may drop the last references to this frame while they are told.
    const Reference<XInterface> xSelf(static_cast<XFrame*>(this));
    // deactivate tests m_bActive alone, so it still tells its listeners although the frame already
    // counts as disposed.
    if (m_bActive)
        deactivate();
    // This must come before takeAll below, which takes the frame action listeners away; they could
    // not hear of the detaching afterwards.
    if (m_xController.is())
        tellFrameAction(FrameAction::COMPONENT_DETACHING);
    m_aListeners.disposeAll(xSelf);
    tellDisposing(m_aFrameActionListeners.takeAll(), xSelf);
    // Providers may hold the frame, as a protocol handler does.
    std::vector<ProtocolHandler> handlers;
    // The member is emptied first and the providers are released when `handlers` goes out of
    // scope. That is before xSelf is released, so the frame outlives them.
    handlers.swap(m_aProtocolHandlers);
    closeLayout();
    // Closing the window closes its document with it.
    closeComponent(Reference<XModel>());
    m_xContainerWindow.clear();
}

void Frame::addEventListener(const Reference<XEventListener>& xListener) {
    m_pContext->enter("Frame.addEventListener");
    if (!m_bDisposed) {
        m_aListeners.add(xListener);
        return;
    }
    if (xListener.is())
        xListener->disposing(EventObject{Reference<XInterface>(static_cast<XFrame*>(this))});
}

void Frame::removeEventListener(const Reference<XEventListener>& xListener) {
    m_pContext->enter("Frame.removeEventListener");
    m_aListeners.remove(xListener);
}

Reference<XWindow> Frame::getContainerWindow() {
    m_pContext->enter("Frame.getContainerWindow");
    return m_xContainerWindow;
}

Reference<XController> Frame::getController() {
    m_pContext->enter("Frame.getController");
    return Reference<XController>(m_xController);
}

void Frame::addFrameActionListener(const Reference<XFrameActionListener>& xListener) {
    m_pContext->enter("Frame.addFrameActionListener");
    if (!m_bDisposed) {
        m_aFrameActionListeners.add(xListener);
        return;
    }
    if (xListener.is())
        xListener->disposing(EventObject{Reference<XInterface>(static_cast<XFrame*>(this))});
}

void Frame::removeFrameActionListener(const Reference<XFrameActionListener>& xListener) {
    m_pContext->enter("Frame.removeFrameActionListener");
    m_aFrameActionListeners.remove(xListener);
}

Reference<XDispatch> Frame::queryDispatch(const URL& aURL, const OUString& sTargetFrameName,
                                          std::int32_t nSearchFlags) {
    m_pContext->enter("Frame.queryDispatch", aURL.Complete.toUtf8());
    if (const Reference<XDispatchProvider> xProvider = providerFor(aURL.Protocol); xProvider.is())
        return xProvider->queryDispatch(aURL, sTargetFrameName, nSearchFlags);
    // The view is asked only after it is known to exist. A registered handler has been preferred
    // above even for the host's protocol, and its answer is final: an empty one does not lead
    // here.
    if (!aURL.Protocol.equalsAscii(HOST_COMMAND_PROTOCOL) || !m_xController.is() ||
        !m_xController->supportsCommand(aURL.Path))
        return Reference<XDispatch>();
    return Reference<XDispatch>(new HostCommandDispatch(m_pContext, m_xController));
}

// Result i answers descriptor i, and one that nobody handles stays in its place as an empty
// reference. Each is also journaled as a query of its own.
Sequence<Reference<XDispatch>>
Frame::queryDispatches(const Sequence<DispatchDescriptor>& lDescriptors) {
    m_pContext->enter("Frame.queryDispatches", std::to_string(lDescriptors.getLength()));
    Sequence<Reference<XDispatch>> lDispatches(lDescriptors.getLength());
    for (std::int32_t i = 0; i < lDescriptors.getLength(); ++i)
        lDispatches[i] = queryDispatch(lDescriptors[i].FeatureURL, lDescriptors[i].FrameName,
                                       lDescriptors[i].SearchFlags);
    return lDispatches;
}

void Frame::setPropertyValue(const OUString& aPropertyName, const Any&) {
    m_pContext->enter("Frame.setPropertyValue", aPropertyName.toUtf8());
    throw IllegalArgumentException(
        OUString::fromUtf8("the frame's property \"" + aPropertyName.toUtf8() + "\" cannot be set"),
        Reference<XInterface>(static_cast<XFrame*>(this)), 0);
}

Any Frame::getPropertyValue(const OUString& aPropertyName) {
    m_pContext->enter("Frame.getPropertyValue", aPropertyName.toUtf8());
    if (!aPropertyName.equalsAscii(LAYOUT_MANAGER))
        throw IllegalArgumentException(
            OUString::fromUtf8("a frame has no property \"" + aPropertyName.toUtf8() + "\""),
            Reference<XInterface>(static_cast<XFrame*>(this)), 0);
    // A frame without a layout manager, or a disposed one, gives an Any with an empty reference
    // here, not an exception.
    return Any(m_xPublishedLayoutManager);
}

Reference<XDispatchProvider> Frame::providerFor(const OUString& rProtocol) const {
    for (const ProtocolHandler& rHandler : m_aProtocolHandlers)
        if (rHandler.first == rProtocol)
            return rHandler.second;
    return Reference<XDispatchProvider>();
}

// The view is asked for its model before it is disposed. dispose passes an empty model, which
// keeps nothing; setComponent passes that of the next view. Without a view, nothing happens.
void Frame::closeComponent(const Reference<XModel>& xKeptModel) {
    Reference<DocumentController> xController = std::move(m_xController);
    if (!xController.is())
        return;
    Reference<XModel> xModel = xController->getModel();
    xController->dispose();
    if (xModel.is() && xModel != xKeptModel)
        xModel->dispose();
}

void Frame::tellFrameAction(FrameAction eAction) {
    const FrameActionEvent event{Reference<XInterface>(static_cast<XFrame*>(this)),
                                 Reference<XFrame>(this), eAction};
    // A listener may end the frame while it is told: the event holds it until all have heard.
    for (const Reference<XFrameActionListener>& xListener : m_aFrameActionListeners.snapshot()) {
        try {
            xListener->frameAction(event);
        } catch (const Exception& e) {
            // The host's window goes on whatever a listener does with the news.
            m_pContext->note("Frame.listenerFailed", e.Message.toUtf8());
        }
    }
}

// Only the frame's own manager is disposed; a published wrapper is just released. Without a layout
// manager this does nothing.
void Frame::closeLayout() {
    if (m_xLayoutManager.is())
        m_xLayoutManager->dispose();
    m_xLayoutManager.clear();
    m_xPublishedLayoutManager.clear();
}

} // namespace workbench
