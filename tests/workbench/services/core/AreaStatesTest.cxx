// SPDX-License-Identifier: Apache-2.0
// Each area's state is made once per host, on first ask, and one that threads share outlives
// the host.
#include <services/core/AreaStates.hxx>
#include <services/core/HostContext.hxx>
#include <services/system/HandlerRuns.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using workbench::AreaStates;
using workbench::HostContext;
using workbench::HostSetup;

// Counts its own constructions and destructions in static counters, which shows when a table makes
// a state and when it ends it. The counters belong to the process, not to a table, so a test that
// reads them has to reset them first. The tests without it compare addresses, or hold a state past
// its host.
struct CountedState {
    CountedState() { ++made; }
    ~CountedState() { ++ended; }
    int value = 0;
    static inline int made = 0;
    static inline int ended = 0;
};

// A second type in the same table: 7 and 8 read back unmixed only if states are kept apart by
// type.
struct OtherState {
    int value = 0;
};

TEST(AreaStatesTest, EachStateIsMadeOnceOnFirstAskAndEndsWithItsTable) {
    CountedState::made = CountedState::ended = 0;
    {
        AreaStates states;
        EXPECT_EQ(CountedState::made, 0);
        states.of<CountedState>().value = 7;
        states.of<OtherState>().value = 8;
        EXPECT_EQ(states.of<CountedState>().value, 7);
        EXPECT_EQ(states.of<OtherState>().value, 8);
        // The reference and the shared pointer lead to one object. The pointer is a temporary gone
        // by the end of this statement, so it does not delay the destruction counted below.
        EXPECT_EQ(&states.of<CountedState>(), states.shared<CountedState>().get());
        EXPECT_EQ(CountedState::made, 1);
        EXPECT_EQ(CountedState::ended, 0);
    }
    EXPECT_EQ(CountedState::ended, 1);
}

TEST(AreaStatesTest, ThreadsAskingAtOnceGetOneState) {
    AreaStates states;
    // Sized before the threads start, so that each writes its own element without a lock and the
    // vector does not move.
    std::vector<OtherState*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &states.of<OtherState>(); });
    for (std::thread& rThread : threads)
        rThread.join();
    for (OtherState* pSeen : seen)
        EXPECT_EQ(pSeen, seen.front());
}

TEST(AreaStatesTest, TwoHostsKeepTheirOwnStatesAndASharedOneOutlivesItsHost) {
    auto first = std::make_shared<HostContext>(HostSetup{});
    auto second = std::make_shared<HostContext>(HostSetup{});
    EXPECT_NE(&workbench::ModuleToolbarStore::of(*first),
              &workbench::ModuleToolbarStore::of(*second));
    EXPECT_EQ(&workbench::ModuleToolbarStore::of(*first),
              &workbench::ModuleToolbarStore::of(*first));

    // This pointer keeps the runs alive once the host is reset below.
    const std::shared_ptr<workbench::HandlerRuns> runs = workbench::HandlerRuns::of(*first);
    const std::size_t run = runs->started("handler", "https://example.org/");
    first.reset();
    // What a thread waiting for the handler does once the host has ended.
    runs->ended(run, 0, "shown");
    const std::vector<workbench::HandlerRuns::Run> ended = runs->takeEnded();
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_EQ(ended.front().url, "https://example.org/");
}

} // namespace
