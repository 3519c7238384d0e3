// SPDX-License-Identifier: Apache-2.0
#include "LayoutManagerListener.hxx"

#include "ControlDispatch.hxx"
#include "DynamicToolbarButton.hxx"
#include "GetLayoutManagerFromFrame.hxx"
#include "ToolbarNames.hxx"

#include <job/IdentifyModule.hxx>
#include <job/MyListener.hxx>

#include <vost/Exceptions.hxx>
#include <vost/frame/LayoutManagerEvents.hxx>
#include <vost/frame/XModuleManager.hxx>

using namespace vost;

LayoutManagerListener::LayoutManagerListener(const Reference<XFrame>& xFrame,
                                             const Reference<XMultiServiceFactory>& rSrvMgr)
    : m_xFrame(xFrame), m_xSrvMgr(rSrvMgr) {
    // A layout manager that the frame gets later is never watched.
    m_xLayoutManager = GetLayoutManagerFromFrame(xFrame);
}

LayoutManagerListener::~LayoutManagerListener() = default;

LayoutManagerListener::Registration LayoutManagerListener::registration() {
    return Registration{Reference<XLayoutManagerListener>(this),
                        Reference<XLayoutManagerEventBroadcaster>(m_xLayoutManager, UNO_QUERY)};
}

void LayoutManagerListener::startListening(ControlDispatch* pListener) {
    Registration aRegistration;
    {
        MutexGuard aGuard(m_aMutex);
        if (m_bListening)
            return;
        m_bListening = true;
        m_pControlDispatch = pListener;
        aRegistration = registration();
    }
    if (!aRegistration.xBroadcaster.is())
        return;
    try {
        aRegistration.xBroadcaster->addLayoutManagerEventListener(aRegistration.xListener);
    } catch (const Exception&) {
        // The toggle button then only follows its own command, not the host.
    }
}

void LayoutManagerListener::stopListening() {
    Registration aRegistration;
    {
        MutexGuard aGuard(m_aMutex);
        if (!m_bListening)
            return;
        m_pControlDispatch = nullptr;
        m_bListening = false;
        aRegistration = registration();
    }
    if (!aRegistration.xBroadcaster.is())
        return;
    try {
        aRegistration.xBroadcaster->removeLayoutManagerEventListener(aRegistration.xListener);
    } catch (const Exception&) {
        // The dispatch is forgotten already; a late event finds no one to tell.
    }
}

Any LayoutManagerListener::queryInterface(const Type& rType) {
    if (rType == typeOf<XLayoutManagerListener>())
        return Any(Reference<XLayoutManagerListener>(this));
    if (rType == typeOf<XEventListener>())
        return Any(Reference<XEventListener>(static_cast<XEventListener*>(this)));
    return OWeakObject::queryInterface(rType);
}

void LayoutManagerListener::acquire() noexcept { OWeakObject::acquire(); }

void LayoutManagerListener::release() noexcept { OWeakObject::release(); }

void LayoutManagerListener::disposing(const EventObject&) {
    Reference<XLayoutManager> xLayoutManager;
    Reference<XFrame> xFrame;
    Reference<XMultiServiceFactory> xSrvMgr;
    {
        MutexGuard aGuard(m_aMutex);
        xLayoutManager.swap(m_xLayoutManager);
        xFrame.swap(m_xFrame);
        xSrvMgr.swap(m_xSrvMgr);
    }
    // The last references go here, outside the lock: a frame's destruction may call back.
}

void LayoutManagerListener::layoutEvent(const EventObject&, std::int16_t eLayoutEvent,
                                        const Any& aInfo) {
    if (eLayoutEvent != LayoutManagerEvents::UIELEMENT_VISIBLE &&
        eLayoutEvent != LayoutManagerEvents::UIELEMENT_INVISIBLE)
        return;
    OUString aUIElementName;
    if (!(aInfo >>= aUIElementName))
        return;
    const bool bVisible = eLayoutEvent == LayoutManagerEvents::UIELEMENT_VISIBLE;
    if (aUIElementName.equalsAscii(ADDON_TOOLBAR_URL))
        toolbarVisibilityChanged(bVisible);
    else if (aUIElementName.equalsAscii(STANDARD_TOOLBAR_URL) && bVisible)
        standardToolbarShown();
}

void LayoutManagerListener::toolbarVisibilityChanged(bool bVisible) {
    // Held across the call: the dispatch's destructor waits here before its members go.
    MutexGuard aGuard(m_aMutex);
    if (m_pControlDispatch)
        m_pControlDispatch->notifyToolbarVisibleChanged(bVisible);
}

void LayoutManagerListener::standardToolbarShown() {
    Reference<XFrame> xFrame;
    {
        MutexGuard aGuard(m_aMutex);
        xFrame = m_xFrame;
    }
    // The host rebuilds its standard toolbar from the stored configuration, without the button.
    if (mustAddTrevikButton(xFrame))
        DynamicToolbarButton::InsertTrevikButton(xFrame);
}

OUString LayoutManagerListener::identifyFrame(const Reference<XFrame>& rFrame) const {
    try {
        MutexGuard aGuard(m_aMutex);
        if (!m_xSrvMgr.is())
            return OUString();
        const Reference<XModuleManager> xModuleMgr(
            m_xSrvMgr->createInstance("com.qir.vost.frame.ModuleManager"), UNO_QUERY);
        return IdentifyModule(xModuleMgr, rFrame);
    } catch (const Exception&) {
        // A module manager that cannot be made: no button from here, as for one that fails.
        return OUString();
    }
}

bool LayoutManagerListener::mustAddTrevikButton(const Reference<XFrame>& rFrame) const {
    return rFrame.is() && MyListener::IsSupportedModule(identifyFrame(rFrame));
}
