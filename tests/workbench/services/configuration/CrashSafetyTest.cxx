// SPDX-License-Identifier: Apache-2.0
// Commits of the configuration across processes: what one process commits the next one reads,
// two running processes keep each other's changes, and a process killed while it commits
// leaves the old value or the new one, never a broken profile.
#include <ChildProcess.hxx>
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

using namespace vost;
using namespace testing_support;

namespace {

// Compares what hosts in this process and child processes read and write in one shared profile
// folder. The child program takes a command and the folder: "get" prints the stored search type,
// "set" stores one, and "count" says "ready" and commits numbered values until it is killed. The
// first two commands run to their end here, so their commits are complete when the caller goes on.
// The kill test steers its writer itself and then opens a host on the folder to judge what was
// left.
std::string childSays(const std::vector<std::string>& arguments) {
    ChildProcess child(arguments);
    std::string line = child.readLine();
    EXPECT_EQ(child.wait(), 0);
    return line;
}

// "value-37" gives 37. Other texts give -1, which is below each counter seen so far and so fails
// the comparison in the kill test.
long counterOf(const std::string& value) {
    return value.rfind("value-", 0) == 0 ? std::stol(value.substr(6)) : -1;
}

std::string storedSearchType(const Reference<XMultiServiceFactory>& xFactory) {
    return readString(openNode(xFactory, ACCESS, OPTIONS_TOOLBAR), "Search");
}

void storeSearchType(const Reference<XMultiServiceFactory>& xFactory, const char* pValue) {
    commitValue(xFactory, OPTIONS_TOOLBAR, "Search", Any(OUString::createFromAscii(pValue)));
}

std::size_t temporaryFilesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    return count;
}

} // namespace

TEST(OptionsAcrossProcesses, AStoredSearchTypeIsSeenByTheNextProcess) {
    TempDir profile;
    EXPECT_EQ(childSays({CONFIGURATION_CHILD, "get", profile.path()}), "SearchWeb");
    childSays({CONFIGURATION_CHILD, "set", profile.path(), "SearchDocument"});
    workbench::StandInHost host = workbench::createStandInHost(installedSetup(profile.path()));
    EXPECT_EQ(storedSearchType(host.factory()), "SearchDocument");
    storeSearchType(host.factory(), "SearchDesktop");
    EXPECT_EQ(childSays({CONFIGURATION_CHILD, "get", profile.path()}), "SearchDesktop");
}

TEST(OptionsAcrossProcesses, ChangesOfTwoRunningProcessesAreBothKept) {
    TempDir profile;
    workbench::StandInHost host = workbench::createStandInHost(installedSetup(profile.path()));
    // The host was started before this and has not read the change. Its own commit of another key
    // must therefore keep what the file holds by then, not write back the state it started with.
    childSays({CONFIGURATION_CHILD, "set", profile.path(), "SearchDocument"});
    commitValue(host.factory(), L10N, "vmLocale", Any(OUString("de")));
    EXPECT_EQ(childSays({CONFIGURATION_CHILD, "get", profile.path()}), "SearchDocument");
    workbench::StandInHost next = workbench::createStandInHost(installedSetup(profile.path()));
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, L10N), "vmLocale"), "de");
}

TEST(OptionsAcrossProcesses, AWriterKilledAtAnyMomentLeavesTheOldValueOrTheNew) {
    TempDir profile;
    const unsigned seed = std::random_device{}();
    // The seed repeats the sequence of delays of a failed run, though not the exact moment at
    // which a kill hits.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    constexpr int RUNS = 120;
    long lastSeen = 0;
    int runsThatCommitted = 0;
    for (int run = 0; run < RUNS; ++run) {
        {
            ChildProcess writer({CONFIGURATION_CHILD, "count", profile.path()});
            // Waiting for "ready" keeps the start of the process out of the random delay, so that
            // the kill can fall among the commits.
            ASSERT_EQ(writer.readLine(), "ready");
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            writer.kill();
            // The writer has to be gone before the profile is opened, or the file could still
            // change under the checks.
            writer.wait();
        }
        workbench::StandInHost host = workbench::createStandInHost(installedSetup(profile.path()));
        const std::filesystem::path userLayer = profile.path() / "user-configuration.xml";
        ASSERT_EQ(host.context->journal.count("Configuration.problem"), 0u)
            << "run " << run << ":\n"
            << readTextFile(userLayer);
        const std::string value = storedSearchType(host.factory());
        // The installed value is right only until a first commit has survived. Later, say with
        // lastSeen at 12, "SearchWeb" would mean lost data: counterOf gives -1 and the check below
        // fails.
        if (lastSeen == 0 && value == "SearchWeb")
            continue;
        const long counter = counterOf(value);
        ASSERT_GE(counter, lastSeen) << "run " << run << " found '" << value << "'";
        // An equal counter means that the writer was killed before its first commit took hold.
        runsThatCommitted += counter > lastSeen;
        lastSeen = counter;
    }
    // Without at least one commit the loop would have shown nothing about kills during a commit.
    EXPECT_GT(runsThatCommitted, 0);
    // Each writer removes what the killed ones left; only the last one's may remain.
    EXPECT_LE(temporaryFilesIn(profile.path()), 1u);
    std::cout << "crash safety: " << RUNS << " writers killed, " << runsThatCommitted
              << " had committed, last value value-" << lastSeen << "\n";
}
