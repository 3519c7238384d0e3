// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "ComponentListeners.hxx"
#include "DocumentController.hxx"
#include "FrameOptions.hxx"
#include "ListenerList.hxx"
#include "WindowLayout.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/frame/XDispatchProvider.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XLayoutManager.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace workbench {

/// A document window. It holds its view (controller) and its container window, and finds the
/// dispatch objects for the host's own commands (".kiv:<command>"), which its view executes.
///
/// Disposing the frame tells its event listeners (Source = the frame) and drops them, then
/// disposes and drops its view and the view's document: that ends every cycle that runs
/// through the frame's listeners. Each of its operations is journaled as "Frame.<operation>"
/// ("Frame.queryDispatch <url>") and can be made to fail.
///
/// Its frame action listeners hear COMPONENT_ATTACHED when the frame gets its first view,
/// COMPONENT_DETACHING before a view goes and COMPONENT_REATTACHED when another took its place,
/// and FRAME_ACTIVATED, FRAME_DEACTIVATING and CONTEXT_CHANGED as the host activates the
/// window, deactivates it or changes its context. They are told without a lock, from a copy of
/// the list, and told `disposing` and dropped at dispose.
///
/// Its layout manager (property "LayoutManager") places the window's toolbars; the toolbars
/// of the document's module come up when the frame shows the document. URLs of a protocol for
/// which a dispatch provider is registered go to that provider; the frame drops the providers
/// and closes the layout manager at dispose. For a URL of any other protocol the host's
/// configuration names a protocol handler for, the first query creates that handler for this
/// frame (ConfiguredProtocolHandler.hxx) and registers it for the URL's protocol.
///
/// It belongs to the host's user-interface thread (ThreadAffinity), which debug builds check on
/// every operation; only dispose and close may come from another thread, which they hand over.
class Frame
    : public vost::WeakImplHelper3<vost::XFrame, vost::XDispatchProvider, vost::XPropertySet> {
public:
    Frame(std::shared_ptr<HostContext> context, vost::OUString title, FrameOptions options = {});
    ~Frame() override;

    /// Shows `xController`, a view of a document of module `rModule`, in this frame. A view
    /// shown before is closed, and its document with it unless the new view shows that too;
    /// the window's toolbars are made anew for the module.
    void setComponent(const vost::Reference<DocumentController>& xController,
                      const vost::OUString& rModule);
    /// The host gives the window the focus; nothing if it has it.
    void activate();
    /// The host takes the focus from the window; nothing if it has none.
    void deactivate();
    /// The window's context (what is selected, what its tools work on) changed.
    void changeContext();
    /// The user saves the document shown: OnSave, then OnSaveDone.
    void saveDocument();
    bool isActive() const { return m_bActive; }
    std::size_t frameActionListenerCount() const { return m_aFrameActionListeners.size(); }
    /// From now on `queryDispatch` hands URLs of `rProtocol` ("vnd.qir.search:") to
    /// `xProvider`, in place of any provider registered or configured for it before. The
    /// controls of the window's toolbars bind to their commands again.
    void registerProtocolHandler(const vost::OUString& rProtocol,
                                 const vost::Reference<vost::XDispatchProvider>& xProvider);
    /// The host's own layout of this window, also when the property offers a reduced one;
    /// empty for a frame made without one. (ui/layout's ownLayoutManager gives it as the host's
    /// LayoutManager.)
    const vost::Reference<WindowLayout>& layout() const { return m_xLayout; }
    bool isDisposed() const { return m_bDisposed; }
    /// The window as the host itself sees it, without a call through the seam; empty once the
    /// frame is closed. The host's own doing (its context menu) uses these, so that a fault
    /// armed for a component's calls never stops it.
    const vost::Reference<vost::XWindow>& containerWindow() const { return m_xContainerWindow; }
    /// The view shown, without a call through the seam; empty when none is or once closed.
    const vost::Reference<DocumentController>& view() const { return m_xController; }
    /// The user closes the window: what dispose does, without a call through the seam. Either
    /// is handed to the user-interface thread when called on another one.
    void close();
    std::size_t eventListenerCount() const { return m_aListeners.size(); }

    // XComponent. A listener added after dispose is told `disposing` at once and not kept.
    void dispose() override;
    void addEventListener(const vost::Reference<vost::XEventListener>& xListener) override;
    void removeEventListener(const vost::Reference<vost::XEventListener>& xListener) override;

    // XFrame
    vost::Reference<vost::XWindow> getContainerWindow() override;
    vost::Reference<vost::XController> getController() override;
    /// A listener added after dispose is told `disposing` at once and not kept.
    void
    addFrameActionListener(const vost::Reference<vost::XFrameActionListener>& xListener) override;
    void removeFrameActionListener(
        const vost::Reference<vost::XFrameActionListener>& xListener) override;

    // XDispatchProvider: what the provider registered for the URL's protocol hands out;
    // otherwise empty for every URL but the host commands its view executes.
    vost::Reference<vost::XDispatch> queryDispatch(const vost::URL& aURL,
                                                   const vost::OUString& sTargetFrameName,
                                                   std::int32_t nSearchFlags) override;
    vost::Sequence<vost::Reference<vost::XDispatch>>
    queryDispatches(const vost::Sequence<vost::DispatchDescriptor>& lDescriptors) override;

    // XPropertySet: "LayoutManager", read-only; IllegalArgumentException for any other name
    // and for every write.
    void setPropertyValue(const vost::OUString& aPropertyName, const vost::Any& aValue) override;
    vost::Any getPropertyValue(const vost::OUString& aPropertyName) override;

private:
    using ProtocolHandler = std::pair<vost::OUString, vost::Reference<vost::XDispatchProvider>>;
    vost::Reference<vost::XDispatchProvider> providerFor(const vost::URL& rURL);
    /// Registers without binding the toolbars again.
    void keepProtocolHandler(const vost::OUString& rProtocol,
                             const vost::Reference<vost::XDispatchProvider>& xProvider);
    /// close(), on the user-interface thread.
    void closeHere();
    void closeLayout();
    /// Announces that the view shown, and its document unless `xKeptModel` is that one, are
    /// about to close (COMPONENT_DETACHING among them); whether the document closes.
    bool prepareClosing(const vost::Reference<vost::XModel>& xKeptModel);
    /// Disposes the view shown and, if `bWithDocument`, its document.
    void closeComponent(bool bWithDocument);
    void fireDocumentEvent(const char* pName);
    void tellFrameAction(vost::FrameAction eAction);

    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    vost::Reference<vost::XWindow> m_xContainerWindow;
    vost::Reference<DocumentController> m_xController;
    ComponentListeners m_aListeners;
    ListenerList<vost::XFrameActionListener> m_aFrameActionListeners;
    const FrameOptions m_aOptions;
    vost::Reference<WindowLayout> m_xLayout;
    /// What the "LayoutManager" property gives: m_xLayout, or a reduced view of it.
    vost::Reference<vost::XLayoutManager> m_xPublishedLayoutManager;
    std::vector<ProtocolHandler> m_aProtocolHandlers;
    bool m_bDisposed = false;
    bool m_bActive = false;
};

/// The protocol of the host's own command URLs.
inline constexpr char HOST_COMMAND_PROTOCOL[] = ".kiv:";

} // namespace workbench
