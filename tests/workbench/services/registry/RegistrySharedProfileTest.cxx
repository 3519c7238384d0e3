// SPDX-License-Identifier: Apache-2.0
// The service registry of a profile that several hosts use at once, or whose file is a link to
// a file that is not there yet.
#include "RegistryKeyNames.hxx"

#include <TestHost.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace vost;
using namespace workbench;
using registry_test::namesBelow;
using testing_support::TempDir;
using testing_support::TestHost;

namespace {

// Checks that hosts sharing one profile keep each other's registry keys, and that a registry file
// reached through a dangling link works like an ordinary one. Each test opens further hosts with
// reopen, adds keys through rootKey()->createKey, and judges the outcome by a host opened last,
// which did none of the writing. The hosts from reopen are closed by the test itself, while the
// TestHost is left to its destructor.
TEST(RegistrySharedProfile, TwoHostsKeepEachOthersKeys) {
    TestHost first;
    const StandInHost second = first.reopen();
    first.host().registry->rootKey()->createKey("a");
    second.registry->rootKey()->createKey("b");
    first.host().registry->rootKey()->createKey("c");
    EXPECT_TRUE(second.registry->hasKey({"a"})) << "read again before it wrote";
    const StandInHost next = first.reopen();
    EXPECT_EQ(namesBelow(next.registry->rootKey()), (std::vector<std::string>{"a", "b", "c"}));
    next.close();
    second.close();
}

TEST(RegistrySharedProfile, HostsAddingKeysOnFourThreadsKeepEveryKey) {
    constexpr std::size_t HOSTS = 4;
    constexpr std::size_t KEYS = 100;
    TestHost first;
    std::vector<StandInHost> hosts;
    for (std::size_t h = 0; h < HOSTS; ++h)
        hosts.push_back(first.reopen());
    std::vector<std::thread> threads;
    // All hosts are in the vector before the first thread starts, so no push_back moves them while
    // a thread reads hosts[h]; h is copied because the loop goes on changing it.
    for (std::size_t h = 0; h < HOSTS; ++h)
        threads.emplace_back([&hosts, h] {
            const Reference<XRegistryKey> xRoot = hosts[h].registry->rootKey();
            for (std::size_t k = 0; k < KEYS; ++k)
                xRoot->createKey(OUString::fromUtf8("host" + std::to_string(h) + "-key" +
                                                    std::to_string(k) + "/KIV"));
        });
    for (std::thread& thread : threads)
        thread.join();
    const StandInHost next = first.reopen();
    // A name such as host2-key17 belongs to one thread and one round, so 4 * 100 = 400 names must
    // be left; KIV lies one level lower and is not counted.
    EXPECT_EQ(namesBelow(next.registry->rootKey()).size(), HOSTS * KEYS);
    EXPECT_EQ(next.context->journal.count("Registry.problem"), 0u);
    next.close();
    for (const StandInHost& host : hosts)
        host.close();
}

TEST(RegistrySharedProfile, ALinkToAFileNotThereYetIsAnEmptyRegistryWrittenThroughTheLink) {
    TestHost host;
    const TempDir elsewhere;
    const std::filesystem::path file = host.host().registry->file();
    const std::filesystem::path target = elsewhere.path() / "services.rdb";
    // Throws if something is already at this path, so it relies on the first host, which has
    // created no key, having written no registry file.
    std::filesystem::create_symlink(target, file);
    const StandInHost linked = host.reopen();
    EXPECT_EQ(linked.context->journal.count("Registry.problem"), 0u);
    EXPECT_EQ(linked.context->journal.count("Profile.notWritable"), 0u);
    linked.registry->rootKey()->createKey("impl/KIV/SERVICES/service");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(std::filesystem::read_symlink(file), target);
    ASSERT_TRUE(std::filesystem::is_regular_file(target));
    const StandInHost next = host.reopen();
    EXPECT_TRUE(next.registry->hasKey({"impl", "KIV", "SERVICES", "service"}));
    next.close();
    linked.close();
}

} // namespace
