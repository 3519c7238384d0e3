// SPDX-License-Identifier: Apache-2.0
#include <ConfigAccess.hxx>
#include <TestHost.hxx>
#include <options/PersistentOptions.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <set>
#include <thread>

using namespace vost;
using namespace testing_support;

namespace {

// Compared in full with the detail of a journal entry, so requests for other services do not
// count.
constexpr char CREATE_PROVIDER[] = "com.qir.vost.configuration.ConfigurationProvider";

// Each matching journal entry adds the 1 of its comparison and each other entry adds 0, so the sum
// is the number of times this host was asked for the provider.
std::size_t providersCreated(TestHost& host) {
    std::size_t count = 0;
    for (const auto& entry : host.context().journal.entries("ServiceManager.createInstance"))
        count += entry.detail == CREATE_PROVIDER;
    return count;
}

/// Runs `work(i)` on `count` threads that start together.
template <class Work> void onThreads(std::size_t count, Work work) {
    // Every worker counts the latch down once and waits, so no work begins before the last thread
    // has arrived. The workers use the latch and `work` by reference, which holds because all are
    // joined before this function returns; `i` is copied because the loop goes on changing it.
    std::latch start(static_cast<std::ptrdiff_t>(count));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            work(i);
        });
    for (std::thread& thread : threads)
        thread.join();
}

const std::set<std::string> SEARCH_TYPES = {"SearchWeb", "SearchDesktop", "SearchDocument"};

} // namespace

// The only test of this process that touches the process-wide store: its first caller wins.
TEST(OptionsThreads, GetOrCreateOptionsMakesOneStoreWithTheFirstCallersServiceManager) {
    constexpr std::size_t THREADS = 8;
    std::vector<std::unique_ptr<TestHost>> hosts;
    for (std::size_t i = 0; i < THREADS; ++i)
        hosts.push_back(std::make_unique<TestHost>());
    // One slot per thread, sized before the start, so the threads write side by side without a
    // lock.
    std::vector<PersistentOptions*> stores(THREADS);
    onThreads(THREADS, [&](std::size_t i) { stores[i] = GetOrCreateOptions(hosts[i]->factory()); });
    for (PersistentOptions* store : stores)
        EXPECT_EQ(store, stores.front());
    ASSERT_NE(stores.front(), nullptr);

    // Once the store exists the argument no longer matters: another host's service manager and
    // even an empty reference give the same pointer.
    TestHost later;
    EXPECT_EQ(GetOrCreateOptions(later.factory()), stores.front());
    EXPECT_EQ(GetOrCreateOptions(Reference<XMultiServiceFactory>()), stores.front());
    // Must come before the counting below, since a store asks for its provider on first use and
    // not when it is made.
    EXPECT_EQ(stores.front()->getSearchButtonState().toUtf8(), "SearchWeb");
    std::size_t used = 0;
    for (const auto& host : hosts)
        used += providersCreated(*host);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(providersCreated(later), 0u);
}

TEST(OptionsThreads, FirstUseFromManyThreadsAtOnceGivesEveryoneAWorkingStore) {
    TestHost host;
    PersistentOptions options(host.factory());
    std::vector<std::string> seen(8);
    // Odd threads read the search type and even ones a label, so either kind of read may be the
    // one that opens the configuration.
    onThreads(8, [&](std::size_t i) {
        seen[i] = i % 2 ? options.getSearchButtonState().toUtf8()
                        : options.getString("SearchDocument").toUtf8();
    });
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(seen[i], i % 2 ? "SearchWeb" : "Search in Document");
}

TEST(OptionsThreads, ConcurrentReadsAndWritesSeeWholeValues) {
    TestHost host;
    PersistentOptions options(host.factory());
    const std::vector<std::string> types(SEARCH_TYPES.begin(), SEARCH_TYPES.end());
    std::atomic<int> badReads{0};
    // Threads 0 to 2 write and 3 to 5 read. In any one round the writers store three different
    // types: in round 0 thread 0 takes types[0], thread 1 types[1] and thread 2 types[2].
    onThreads(6, [&](std::size_t i) {
        for (std::size_t round = 0; round < 20; ++round) {
            if (i < 3) {
                options.setSearchButtonState(OUString::fromUtf8(types[(i + round) % 3]));
            } else {
                // An empty or mixed value is not in the set and counts as a bad read.
                badReads += !SEARCH_TYPES.count(options.getSearchButtonState().toUtf8());
                badReads += options.getString("SearchWeb").toUtf8() != "Search the Web";
                badReads += options.getSearchWebPage().isEmpty();
            }
        }
    });
    EXPECT_EQ(badReads.load(), 0);
    // Which write came last depends on the scheduling, so the reopened host is compared with what
    // this store reads after the join, not with a fixed type.
    const std::string last = options.getSearchButtonState().toUtf8();
    EXPECT_EQ(PersistentOptions(host.reopen().factory()).getSearchButtonState().toUtf8(), last);
}

TEST(OptionsThreads, CommitsOfDifferentKeysFromManyThreadsAreAllKept) {
    TestHost host;
    const char* keys[] = {"Search", "SearchWebPage", "DefinitionSearchWebPage",
                          "DesktopSearchWebPage", "StartWebPage"};
    // Each thread has a key to itself and commits ten values to it, "Search1" to "Search10" for
    // the first. A commit that wrote back old values of the other keys would leave one of them
    // below 10.
    onThreads(5, [&](std::size_t i) {
        for (int round = 1; round <= 10; ++round)
            commitValue(host.factory(), OPTIONS_TOOLBAR, keys[i],
                        Any(OUString::fromUtf8(keys[i] + std::to_string(round))));
    });
    Reference<XNameAccess> toolbar = openNode(host.reopen().factory(), ACCESS, OPTIONS_TOOLBAR);
    for (const char* key : keys)
        EXPECT_EQ(readString(toolbar, key), std::string(key) + "10");
}
