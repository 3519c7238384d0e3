#include "Frame.hxx"

#include "../awt/ContainerWindow.hxx"
#include "HostCommandDispatch.hxx"

#include <string>

namespace workbench {

using namespace vost;

Frame::Frame(std::shared_ptr<HostContext> context, OUString title)
    : m_pContext(std::move(context)), m_xContainerWindow(new ContainerWindow(std::move(title))) {}

void Frame::setComponent(const Reference<DocumentController>& xController) {
    m_xController = xController;
    if (m_xController.is())
        m_xController->attachFrame(Reference<XFrame>(this));
}

void Frame::dispose() {
    m_pContext->enter("Frame.dispose");
    if (m_bDisposed)
        return;
    m_bDisposed = true;
    // Listeners may drop the last references to this frame while they are told.
    const Reference<XInterface> xSelf(static_cast<XFrame*>(this));
    m_aListeners.disposeAll(xSelf);

    Reference<DocumentController> xController = std::move(m_xController);
    if (xController.is()) {
        // Closing the window closes its document with it.
        Reference<XModel> xModel = xController->getModel();
        xController->dispose();
        if (xModel.is())
            xModel->dispose();
    }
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

Reference<XDispatch> Frame::queryDispatch(const URL& aURL, const OUString&, std::int32_t) {
    m_pContext->enter("Frame.queryDispatch", aURL.Complete.toUtf8());
    if (!aURL.Protocol.equalsAscii(HOST_COMMAND_PROTOCOL) || !m_xController.is() ||
        !m_xController->supportsCommand(aURL.Path))
        return Reference<XDispatch>();
    return Reference<XDispatch>(new HostCommandDispatch(m_pContext, m_xController));
}

Sequence<Reference<XDispatch>>
Frame::queryDispatches(const Sequence<DispatchDescriptor>& lDescriptors) {
    m_pContext->enter("Frame.queryDispatches", std::to_string(lDescriptors.getLength()));
    Sequence<Reference<XDispatch>> lDispatches(lDescriptors.getLength());
    for (std::int32_t i = 0; i < lDescriptors.getLength(); ++i)
        lDispatches[i] = queryDispatch(lDescriptors[i].FeatureURL, lDescriptors[i].FrameName,
                                       lDescriptors[i].SearchFlags);
    return lDispatches;
}

} // namespace workbench
