// SPDX-License-Identifier: Apache-2.0
// Layout events that arrive on another thread while the window's ControlDispatch is destroyed:
// whatever the interleaving, no event may reach the dispatch once its destructor has begun.
// The stand-in host's windows belong to its user-interface thread, so it never tells a layout
// event on another thread; a host that does is played by a frame and layout manager of the
// test's own.
#include "ToolbarFixture.hxx"

#include <services/documents/frame/ListenerList.hxx>

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/frame/LayoutManagerEvents.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vost;
using toolbar_test::ADDON_TOOLBAR;

namespace {

/// A layout manager without toolbars that tells its listeners whatever the test asks, on the
/// thread it is asked on.
class AnyThreadLayout : public WeakImplHelper2<XLayoutManager, XLayoutManagerEventBroadcaster> {
public:
    void tellAddonToolbarShown(bool bVisible) {
        const EventObject aSource(static_cast<XLayoutManager*>(this));
        for (const Reference<XLayoutManagerListener>& xListener : m_aListeners.snapshot())
            xListener->layoutEvent(aSource,
                                   bVisible ? LayoutManagerEvents::UIELEMENT_VISIBLE
                                            : LayoutManagerEvents::UIELEMENT_INVISIBLE,
                                   Any(ADDON_TOOLBAR));
    }
    std::size_t listenerCount() const { return m_aListeners.size(); }

    Reference<XUIElement> getElement(const OUString&) override { return {}; }
    void createElement(const OUString&) override {}
    bool showElement(const OUString&) override { return false; }
    bool hideElement(const OUString&) override { return false; }
    bool isElementVisible(const OUString&) override { return false; }
    void
    addLayoutManagerEventListener(const Reference<XLayoutManagerListener>& xListener) override {
        m_aListeners.add(xListener);
    }
    void
    removeLayoutManagerEventListener(const Reference<XLayoutManagerListener>& xListener) override {
        m_aListeners.remove(xListener);
    }

private:
    workbench::ListenerList<XLayoutManagerListener> m_aListeners;
};

/// A frame that offers only its layout manager.
class FrameOfLayout : public WeakImplHelper2<XFrame, XPropertySet> {
public:
    explicit FrameOfLayout(Reference<AnyThreadLayout> xLayout) : m_xLayout(std::move(xLayout)) {}

    void dispose() override {}
    void addEventListener(const Reference<XEventListener>&) override {}
    void removeEventListener(const Reference<XEventListener>&) override {}
    Reference<XWindow> getContainerWindow() override { return {}; }
    Reference<XController> getController() override { return {}; }
    void addFrameActionListener(const Reference<XFrameActionListener>&) override {}
    void removeFrameActionListener(const Reference<XFrameActionListener>&) override {}
    void setPropertyValue(const OUString& aName, const Any&) override {
        throw IllegalArgumentException(aName, Reference<XInterface>(), 0);
    }
    Any getPropertyValue(const OUString& aName) override {
        if (!aName.equalsAscii("LayoutManager"))
            throw IllegalArgumentException(aName, Reference<XInterface>(), 0);
        return Any(Reference<XLayoutManager>(m_xLayout.get()));
    }

private:
    Reference<AnyThreadLayout> m_xLayout;
};

class ToolbarThreadsTest : public toolbar_test::ToolbarFixture {};

TEST_F(ToolbarThreadsTest, LayoutEventsWhileTheDispatchIsDestroyedNeverReachIt) {
    constexpr int ROUNDS = 40;
    constexpr int MIN_EVENTS = 200;
    for (int nRound = 0; nRound < ROUNDS; ++nRound) {
        const Reference<AnyThreadLayout> xLayout(new AnyThreadLayout);
        const Reference<XFrame> xFrame(new FrameOfLayout(xLayout));
        // Not in the registry: the test's reference is the only one, so dropping it destroys
        // the dispatch here and now.
        Reference<XDispatch> xDispatch(new ControlDispatch(factory(), xFrame));
        ASSERT_EQ(xLayout->listenerCount(), 1u);

        std::atomic<bool> bStarted{false};
        std::atomic<bool> bDispatchGone{false};
        std::thread aHost([&] {
            bStarted = true;
            // The user keeps showing and hiding the toolbar through that host.
            for (int i = 0; i < MIN_EVENTS || !bDispatchGone; ++i)
                xLayout->tellAddonToolbarShown(i % 2 == 0);
        });
        while (!bStarted)
            std::this_thread::yield();
        xDispatch.clear();
        bDispatchGone = true;
        aHost.join();

        EXPECT_EQ(xLayout->listenerCount(), 0u);
    }
}

} // namespace
