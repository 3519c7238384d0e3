// SPDX-License-Identifier: Apache-2.0
// A document opened on another thread: its window is made, shown and closed on the host's
// user-interface thread, which serves what other threads hand it before a person's next action.
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/documents/events/DocumentEventHub.hxx>
#include <services/setup/HostInputLoop.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace vost;
using testing_support::TestHost;

namespace {

using Names = std::vector<std::string>;

/// Runs what other threads hand the user-interface thread until `rDone` holds.
void serveUntil(workbench::HostContext& rContext, const std::atomic<bool>& rDone) {
    while (!rDone) {
        rContext.userInterface.runHanded();
        std::this_thread::yield();
    }
}

/// Which document events the host sends on which thread.
class EventThreads {
public:
    explicit EventThreads(workbench::HostContext& rContext) {
        workbench::DocumentEventHub::of(rContext).subscribe(
            [this](const workbench::DocumentEvent& rEvent) {
                const std::lock_guard<std::mutex> guard(m_aMutex);
                (std::this_thread::get_id() == m_aUserInterface ? m_aOnUserInterface : m_aElsewhere)
                    .push_back(rEvent.name.toUtf8());
            });
    }
    Names onUserInterface() const {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        return m_aOnUserInterface;
    }
    Names elsewhere() const {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        return m_aElsewhere;
    }

private:
    const std::thread::id m_aUserInterface = std::this_thread::get_id();
    mutable std::mutex m_aMutex;
    Names m_aOnUserInterface;
    Names m_aElsewhere;
};

TEST(UserInterfaceThread, AWindowOpenedOnAnotherThreadIsShownAndClosedOnTheUserInterfaceThread) {
    TestHost host;
    const EventThreads events(host.context());
    std::atomic<bool> bDone = false;
    std::thread aOpener([&] {
        const workbench::TextWindow aWindow = testing_support::openText(host.host(), {"text"});
        aWindow.frame->dispose();
        bDone = true;
    });
    serveUntil(host.context(), bDone);
    aOpener.join();

    EXPECT_EQ(events.elsewhere(), Names{"OnCreate"}) << "the document's own first event";
    EXPECT_EQ(events.onUserInterface(),
              (Names{"OnViewCreated", "OnNew", "OnFocus", "OnUnfocus", "OnPrepareUnload",
                     "OnPrepareViewClosing", "OnViewClosed", "OnUnload"}));
}

TEST(UserInterfaceThread, WorkHandedOverGivesTheCallerItsResultOrItsFailure) {
    TestHost host;
    workbench::UserInterfaceThread& rUserInterface = host.context().userInterface;
    std::atomic<bool> bDone = false;
    std::thread::id aRanOn;
    int nResult = 0;
    std::string aFailure;
    std::thread aCaller([&] {
        nResult = rUserInterface.call([&] {
            aRanOn = std::this_thread::get_id();
            return 42;
        });
        try {
            rUserInterface.call([]() -> int { throw RuntimeException("the window is gone"); });
        } catch (const RuntimeException& e) {
            aFailure = e.Message.toUtf8();
        }
        bDone = true;
    });
    serveUntil(host.context(), bDone);
    aCaller.join();

    EXPECT_EQ(nResult, 42);
    EXPECT_EQ(aRanOn, std::this_thread::get_id());
    EXPECT_EQ(aFailure, "the window is gone");
    // On the user-interface thread itself, work runs at once: nobody else would serve it.
    EXPECT_EQ(rUserInterface.call([] { return 7; }), 7);
}

TEST(UserInterfaceThread, APersonsNextActionFirstRunsWhatOtherThreadsHanded) {
    TestHost host;
    std::atomic<bool> bHandedWorkRan = false;
    std::atomic<bool> bDone = false;
    std::thread aCaller([&] {
        host.context().userInterface.call([&] { bHandedWorkRan = true; });
        bDone = true;
    });
    // Bounded, so that a loop that never serves fails the test instead of hanging it.
    const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!bHandedWorkRan && std::chrono::steady_clock::now() < aDeadline) {
        workbench::runPersonAction(host.context(), "a key pressed", [] {});
        std::this_thread::yield();
    }
    EXPECT_TRUE(bHandedWorkRan);
    serveUntil(host.context(), bDone);
    aCaller.join();
}

} // namespace
