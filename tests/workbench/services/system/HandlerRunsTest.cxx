// SPDX-License-Identifier: Apache-2.0
// The record of URL handler runs that the shell-execute service keeps for the workbench: each
// run is there once it ended, with how it ended, and waiting for all of them returns only then.
#include <TestHost.hxx>

#include <services/system/HandlerRuns.hxx>

#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

using namespace vost;

namespace {

TEST(HandlerRunsTest, EveryRunOfTheShellExecuteServiceIsTakenOnceAfterItEnded) {
    testing_support::TestHost host;
    const Reference<XSystemShellExecute> xShellExecute(
        host.factory()->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY);
    for (const char* pUrl : {"https://one.example/", "https://two.example/"})
        xShellExecute->execute(OUString::createFromAscii(pUrl), OUString(),
                               SystemShellExecuteFlags::DEFAULTS);

    workbench::HandlerRuns& runs = *workbench::HandlerRuns::of(host.context());
    EXPECT_TRUE(runs.waitForAll(std::chrono::minutes(1)).empty());
    const auto ended = runs.takeEnded();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].url, "https://one.example/");
    EXPECT_EQ(ended[1].url, "https://two.example/");
    for (const auto& run : ended) {
        EXPECT_EQ(run.handler, host.context().setup.urlHandler);
        EXPECT_EQ(run.ending, "exited with status 0");
    }
    EXPECT_TRUE(runs.takeEnded().empty());
}

TEST(HandlerRunsTest, ARunStillGoingIsNotTakenUntilItEnds) {
    workbench::HandlerRuns runs;
    const std::size_t nFirst = runs.started("handler", "https://first.example/");
    const std::size_t nSecond = runs.started("handler", "https://second.example/");
    runs.ended(nSecond, 0);
    ASSERT_EQ(runs.takeEnded().size(), 1u);
    runs.ended(nFirst, 3 << 8);
    const auto ended = runs.takeEnded();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].url, "https://first.example/");
    EXPECT_EQ(ended[0].ending, "exited with status 3");
}

TEST(HandlerRunsTest, AWaitGivesUpOnARunStillGoingOnceAndThenWaitsOnlyForTheOthers) {
    workbench::HandlerRuns runs;
    const std::size_t nEndless = runs.started("handler", "https://endless.example/");
    const auto going = runs.waitForAll(std::chrono::milliseconds(1));
    ASSERT_EQ(going.size(), 1u);
    EXPECT_EQ(going[0].url, "https://endless.example/");
    // Were it waited for again, this would not return before the test times out.
    EXPECT_TRUE(runs.waitForAll(std::chrono::hours(1)).empty());

    const std::size_t nQuick = runs.started("handler", "https://quick.example/");
    runs.ended(nQuick, 0);
    EXPECT_TRUE(runs.waitForAll(std::chrono::hours(1)).empty());
    runs.ended(nEndless, 9); // killed by SIGKILL, at last
    const auto ended = runs.takeEnded();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].url, "https://endless.example/");
    EXPECT_TRUE(ended[0].bFailed);
    EXPECT_FALSE(ended[1].bFailed);
}

TEST(HandlerRunsTest, OfTheEndedRunsNobodyTakesOnlyTheNewestAreKept) {
    // A host that shows no runs to anyone must not keep one more for every URL it ever opened.
    workbench::HandlerRuns runs;
    const std::size_t nRunning = runs.started("handler", "https://still-running.example/");
    const std::size_t nRuns = 3 * workbench::HandlerRuns::UNTAKEN_LIMIT;
    for (std::size_t n = 0; n < nRuns; ++n)
        runs.ended(runs.started("handler", "https://example.org/" + std::to_string(n)), 0);

    const auto kept = runs.takeEnded();
    ASSERT_EQ(kept.size(), workbench::HandlerRuns::UNTAKEN_LIMIT);
    EXPECT_EQ(kept.front().url, "https://example.org/" +
                                    std::to_string(nRuns - workbench::HandlerRuns::UNTAKEN_LIMIT));
    EXPECT_EQ(kept.back().url, "https://example.org/" + std::to_string(nRuns - 1));

    // A run still going is never dropped: it is there once it ends.
    runs.ended(nRunning, 0);
    const auto last = runs.takeEnded();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last.front().url, "https://still-running.example/");
}

TEST(HandlerRunsTest, AWaitStatusReadsAsAPersonSaysIt) {
    // Wait statuses as Linux's waitpid gives them: the exit status in the second byte, the
    // signal that ended the child in the low bits.
    const struct {
        int status;
        const char* reading;
    } cases[] = {
        {0, "exited with status 0"},
        {127 << 8, "exited with status 127"},
        {SIGKILL, "killed by signal 9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workbench::describeWaitStatus(c.status), c.reading);
}

} // namespace
