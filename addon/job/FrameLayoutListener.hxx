// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XFrameActionListener.hxx>
#include <vost/frame/XModuleManager.hxx>
#include <vost/ui/XUIConfiguration.hxx>
#include <vost/ui/XUIConfigurationListener.hxx>

/// Puts the toggle button back on a window's standard toolbar whenever the host may have
/// rebuilt it without the button: when a component is attached to the window, and when the
/// module's stored standard toolbar is removed or replaced (a reset, for instance).
///
/// It listens to the window's frame and to the UI configuration of the window's module, which
/// hold it; it holds both only weakly. The module's configuration usually outlives the window,
/// so events may come after the window is gone: they find no frame and do nothing.
class FrameLayoutListener
    : public vost::WeakImplHelper2<vost::XFrameActionListener, vost::XUIConfigurationListener> {
public:
    explicit FrameLayoutListener(const vost::Reference<vost::XMultiServiceFactory>& rSrvMgr);

    /// Registers with the frame and, when the frame's module can be told, with the module's UI
    /// configuration. Only the first call that completes does anything; a host exception on
    /// the way passes on and leaves the listener ready for another call.
    void setFrameToListen(const vost::Reference<vost::XFrame>& rFrame);

    void frameAction(const vost::FrameActionEvent& Action) override;
    void elementInserted(const vost::ui::ConfigurationEvent& Event) override;
    void elementRemoved(const vost::ui::ConfigurationEvent& Event) override;
    void elementReplaced(const vost::ui::ConfigurationEvent& Event) override;
    /// Unregisters from whichever of the two is going away.
    void disposing(const vost::EventObject& Source) override;

    /// The frame's module identifier; empty when it cannot be told.
    vost::OUString identifyFrame(const vost::Reference<vost::XFrame>& rFrame) const;
    /// Whether the frame is there and shows a document of a supported module.
    bool mustAddTrevikButton(const vost::Reference<vost::XFrame>& rFrame) const;

private:
    void stopListeningTo(const vost::Reference<vost::XFrame>& xFrame);
    void stopListeningTo(const vost::Reference<vost::XUIConfiguration>& xUIConfiguration);
    /// Adds this listener to the UI configuration of the module, shared by all its windows.
    void listenToModuleConfiguration(const vost::OUString& rModuleIdentifier);
    void standardToolbarChanged(const vost::ui::ConfigurationEvent& Event);
    void insertButtonIfSupported();

    bool m_bFrameInit = false;
    vost::Reference<vost::XMultiServiceFactory> m_xSrvMgr;
    vost::WeakReference<vost::XFrame> m_xWeakFrame;
    vost::WeakReference<vost::XUIConfiguration> m_xWeakUIConfiguration;
    vost::Reference<vost::XModuleManager> m_xModuleMgr;
};
