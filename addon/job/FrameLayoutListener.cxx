// SPDX-License-Identifier: Apache-2.0
#include "FrameLayoutListener.hxx"

#include "IdentifyModule.hxx"
#include "MyListener.hxx"

#include <toolbar/DynamicToolbarButton.hxx>
#include <toolbar/ToolbarNames.hxx>

#include <vost/Exceptions.hxx>
#include <vost/ui/XModuleUIConfigurationManagerSupplier.hxx>

using namespace vost;

FrameLayoutListener::FrameLayoutListener(const Reference<XMultiServiceFactory>& rSrvMgr)
    : m_xSrvMgr(rSrvMgr) {}

void FrameLayoutListener::setFrameToListen(const Reference<XFrame>& rFrame) {
    // Without a frame there is nothing to listen to.
    if (m_bFrameInit || !rFrame.is())
        return;
    rFrame->addFrameActionListener(Reference<XFrameActionListener>(this));
    m_xWeakFrame = WeakReference<XFrame>(rFrame);
    m_xModuleMgr.set(m_xSrvMgr->createInstance("com.qir.vost.frame.ModuleManager"), UNO_QUERY);

    const OUString aModuleIdentifier = identifyFrame(rFrame);
    if (!aModuleIdentifier.isEmpty())
        listenToModuleConfiguration(aModuleIdentifier);
    m_bFrameInit = true;
}

void FrameLayoutListener::listenToModuleConfiguration(const OUString& rModuleIdentifier) {
    const Reference<XModuleUIConfigurationManagerSupplier> xSupplier(
        m_xSrvMgr->createInstance("com.qir.vost.ui.ModuleUIConfigurationManagerSupplier"),
        UNO_QUERY);
    if (!xSupplier.is())
        return;
    const Reference<XUIConfiguration> xUIConfiguration(
        xSupplier->getUIConfigurationManager(rModuleIdentifier), UNO_QUERY);
    // A manager that cannot tell of its changes leaves only the frame's actions.
    if (!xUIConfiguration.is())
        return;
    xUIConfiguration->addConfigurationListener(Reference<XUIConfigurationListener>(this));
    m_xWeakUIConfiguration = WeakReference<XUIConfiguration>(xUIConfiguration);
}

void FrameLayoutListener::frameAction(const FrameActionEvent& Action) {
    if (Action.Action == FrameAction::COMPONENT_ATTACHED ||
        Action.Action == FrameAction::COMPONENT_REATTACHED)
        insertButtonIfSupported();
}

void FrameLayoutListener::elementInserted(const ui::ConfigurationEvent&) {
    // A toolbar added to the configuration leaves the shown standard toolbar as it is.
}

void FrameLayoutListener::elementRemoved(const ui::ConfigurationEvent& Event) {
    standardToolbarChanged(Event);
}

void FrameLayoutListener::elementReplaced(const ui::ConfigurationEvent& Event) {
    standardToolbarChanged(Event);
}

void FrameLayoutListener::disposing(const EventObject& Source) {
    const Reference<XFrame> xFrame = m_xWeakFrame.get();
    const Reference<XUIConfiguration> xUIConfiguration = m_xWeakUIConfiguration.get();
    if (xFrame.is() && Source.Source == xFrame) {
        stopListeningTo(xFrame);
        // The module's configuration outlives every window of it: a closed window's listener
        // left there would be kept, with the module manager it holds, for as long as the host
        // runs, one more for every window ever opened, though it has nothing left to do.
        stopListeningTo(xUIConfiguration);
    } else if (xUIConfiguration.is() && Source.Source == xUIConfiguration) {
        stopListeningTo(xUIConfiguration);
    }
}

void FrameLayoutListener::stopListeningTo(const Reference<XFrame>& xFrame) {
    try {
        xFrame->removeFrameActionListener(Reference<XFrameActionListener>(this));
    } catch (const Exception&) {
        // Whoever is going away drops its listeners anyway.
    }
}

void FrameLayoutListener::stopListeningTo(const Reference<XUIConfiguration>& xUIConfiguration) {
    if (!xUIConfiguration.is())
        return;
    try {
        xUIConfiguration->removeConfigurationListener(Reference<XUIConfigurationListener>(this));
    } catch (const Exception&) {
        // Whoever is going away drops its listeners anyway.
    }
}

OUString FrameLayoutListener::identifyFrame(const Reference<XFrame>& rFrame) const {
    return IdentifyModule(m_xModuleMgr, rFrame);
}

bool FrameLayoutListener::mustAddTrevikButton(const Reference<XFrame>& rFrame) const {
    return rFrame.is() && MyListener::IsSupportedModule(identifyFrame(rFrame));
}

void FrameLayoutListener::standardToolbarChanged(const ui::ConfigurationEvent& Event) {
    // Database windows keep their button on another toolbar, whose changes are left alone.
    if (Event.ResourceURL.equalsAscii(STANDARD_TOOLBAR_URL))
        insertButtonIfSupported();
}

void FrameLayoutListener::insertButtonIfSupported() {
    const Reference<XFrame> xFrame = m_xWeakFrame.get();
    if (mustAddTrevikButton(xFrame))
        DynamicToolbarButton::InsertTrevikButton(xFrame);
}
