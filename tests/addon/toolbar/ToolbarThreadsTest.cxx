// SPDX-License-Identifier: Apache-2.0
// Layout events that arrive on another thread while the window's ControlDispatch is destroyed:
// whatever the interleaving, no event may reach the dispatch once its destructor has begun.
#include "ToolbarFixture.hxx"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vost;
using toolbar_test::ADDON_TOOLBAR;
using toolbar_test::layoutOf;

namespace {

class ToolbarThreadsTest : public toolbar_test::ToolbarFixture {};

TEST_F(ToolbarThreadsTest, LayoutEventsWhileTheDispatchIsDestroyedNeverReachIt) {
    constexpr int ROUNDS = 40;
    constexpr int MIN_EVENTS = 200;
    for (int nRound = 0; nRound < ROUNDS; ++nRound) {
        const Reference<XFrame> xFrame = textFrame("text");
        const Reference<workbench::LayoutManager> xLayout = layoutOf(xFrame);
        // Not in the registry, which belongs to the user-interface thread: the test's reference
        // is the only one, so dropping it destroys the dispatch here and now.
        Reference<XDispatch> xDispatch(new ControlDispatch(factory(), xFrame));
        ASSERT_EQ(xLayout->listenerCount(), 1u);

        std::atomic<bool> bStarted{false};
        std::atomic<bool> bDispatchGone{false};
        std::thread aHost([&] {
            bStarted = true;
            // The user keeps showing and hiding the toolbar through the host.
            for (int i = 0; i < MIN_EVENTS || !bDispatchGone; ++i)
                xLayout->setVisibleAsUser(ADDON_TOOLBAR, i % 2 == 0);
        });
        while (!bStarted)
            std::this_thread::yield();
        xDispatch.clear();
        bDispatchGone = true;
        aHost.join();

        EXPECT_EQ(xLayout->listenerCount(), 0u);
        closeWindow(xFrame);
    }
}

} // namespace
