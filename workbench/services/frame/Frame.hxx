#pragma once

#include "../HostContext.hxx"
#include "ComponentListeners.hxx"
#include "DocumentController.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XDispatchProvider.hxx>
#include <vost/frame/XFrame.hxx>

#include <memory>

namespace workbench {

/// A document window. It holds its view (controller) and its container window, and finds the
/// dispatch objects for the host's own commands (".kiv:<command>"), which its view executes.
///
/// Disposing the frame tells its event listeners (Source = the frame) and drops them, then
/// disposes and drops its view and the view's document: that ends every cycle that runs
/// through the frame's listeners. Each of its operations is journaled as "Frame.<operation>"
/// ("Frame.queryDispatch <url>") and can be made to fail.
class Frame : public vost::WeakImplHelper2<vost::XFrame, vost::XDispatchProvider> {
public:
    Frame(std::shared_ptr<HostContext> context, vost::OUString title);

    /// Shows `xController` in this frame (the frame must not show another one yet).
    void setComponent(const vost::Reference<DocumentController>& xController);
    bool isDisposed() const { return m_bDisposed; }
    std::size_t eventListenerCount() const { return m_aListeners.size(); }

    // XComponent. A listener added after dispose is told `disposing` at once and not kept.
    void dispose() override;
    void addEventListener(const vost::Reference<vost::XEventListener>& xListener) override;
    void removeEventListener(const vost::Reference<vost::XEventListener>& xListener) override;

    // XFrame
    vost::Reference<vost::XWindow> getContainerWindow() override;
    vost::Reference<vost::XController> getController() override;

    // XDispatchProvider: empty for every URL but the host commands its view executes.
    vost::Reference<vost::XDispatch> queryDispatch(const vost::URL& aURL,
                                                   const vost::OUString& sTargetFrameName,
                                                   std::int32_t nSearchFlags) override;
    vost::Sequence<vost::Reference<vost::XDispatch>>
    queryDispatches(const vost::Sequence<vost::DispatchDescriptor>& lDescriptors) override;

private:
    std::shared_ptr<HostContext> m_pContext;
    vost::Reference<vost::XWindow> m_xContainerWindow;
    vost::Reference<DocumentController> m_xController;
    ComponentListeners m_aListeners;
    bool m_bDisposed = false;
};

/// The protocol of the host's own command URLs.
inline constexpr char HOST_COMMAND_PROTOCOL[] = ".kiv:";

} // namespace workbench
