// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Mutex.hxx>
#include <vost/OWeakObject.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XLayoutManager.hxx>
#include <vost/frame/XLayoutManagerEventBroadcaster.hxx>
#include <vost/frame/XLayoutManagerListener.hxx>

class ControlDispatch;

/// Watches one frame's layout manager. When the search toolbar is shown or hidden it tells the
/// window's ControlDispatch, so the toggle button follows; when the host's standard toolbar
/// becomes visible in a window of a supported module it puts the toggle button back.
///
/// The layout manager holds this object too, so it is counted on its own; it reaches its
/// dispatch object through a plain pointer that `m_aMutex` guards. The mutex is held while the
/// dispatch is told, so stopListening (from the dispatch's destructor) waits for a notification
/// in progress and none starts after it. It is never held while calling the layout manager's
/// broadcaster or inserting the button.
class LayoutManagerListener : public vost::XLayoutManagerListener,
                              public vost::OWeakObject,
                              public vost::BaseMutex {
public:
    LayoutManagerListener(const vost::Reference<vost::XFrame>& xFrame,
                          const vost::Reference<vost::XMultiServiceFactory>& rSrvMgr);
    /// Does not unregister: the layout manager holds a reference until stopListening.
    ~LayoutManagerListener() override;

    /// Tells `pListener` about the search toolbar from now on; does nothing while listening.
    void startListening(ControlDispatch* pListener);
    /// Forgets the dispatch and unregisters; does nothing unless listening.
    void stopListening();

    vost::Any queryInterface(const vost::Type& rType) override;
    void acquire() noexcept override;
    void release() noexcept override;

    /// The layout manager is going away: its frame, itself and the service manager are dropped.
    void disposing(const vost::EventObject& aEvent) override;
    void layoutEvent(const vost::EventObject& aSource, std::int16_t eLayoutEvent,
                     const vost::Any& aInfo) override;

    /// The frame's module identifier, empty when it cannot be told.
    vost::OUString identifyFrame(const vost::Reference<vost::XFrame>& rFrame) const;
    /// Whether the frame shows a document of a supported module.
    bool mustAddTrevikButton(const vost::Reference<vost::XFrame>& rFrame) const;

private:
    /// This object as the listener, and the layout manager's broadcaster if it has one.
    struct Registration {
        vost::Reference<vost::XLayoutManagerListener> xListener;
        vost::Reference<vost::XLayoutManagerEventBroadcaster> xBroadcaster;
    };
    /// Called with `m_aMutex` held.
    Registration registration();
    void toolbarVisibilityChanged(bool bVisible);
    void standardToolbarShown();

    vost::Reference<vost::XLayoutManager> m_xLayoutManager;
    vost::Reference<vost::XFrame> m_xFrame;
    vost::Reference<vost::XMultiServiceFactory> m_xSrvMgr;
    ControlDispatch* m_pControlDispatch = nullptr;
    bool m_bListening = false;
};
