// SPDX-License-Identifier: Apache-2.0
// The service registry in the host's profile: keys by relative path, kept across hosts, a
// damaged file reported and kept aside, a profile that cannot be written kept in memory.
#include "RegistryKeyNames.hxx"

#include <TestHost.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace vost;
using namespace workbench;
using registry_test::namesBelow;
using testing_support::TempDir;
using testing_support::TestHost;

namespace {

// Exercises the service registry from two sides: through the keys a host hands out, and through
// the raw file behind them. Tests create keys or write file content by hand, open a host on that
// profile, and then look at the key names, the journal and the files left in the folder. contentOf
// gives an empty string for a file that cannot be opened, so comparing its result with non-empty
// text also proves that the file is there.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held before. The temporary stream is destroyed at the end of the
// statement, which flushes and closes the file before a host opened next can read it.
void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file) << content;
}

TEST(ServiceRegistry, CreateKeyMakesEveryKeyOnTheWayAndTheHostOnTheSameProfileFindsThem) {
    TestHost host;
    const Reference<XRegistryKey> xRoot = host.host().registry->rootKey();
    EXPECT_EQ(xRoot->getKeyName().toUtf8(), "/");
    const Reference<XRegistryKey> xKey = xRoot->createKey("impl/KIV/SERVICES/service");
    ASSERT_TRUE(xKey.is());
    EXPECT_EQ(xKey->getKeyName().toUtf8(), "/impl/KIV/SERVICES/service");
    // A path counts from the key it is called on: SERVICES/other below /impl/KIV becomes
    // /impl/KIV/SERVICES/other.
    EXPECT_EQ(xRoot->openKey("impl/KIV")->createKey("SERVICES/other")->getKeyName().toUtf8(),
              "/impl/KIV/SERVICES/other");
    EXPECT_EQ(xRoot->createKey("impl")->getKeyName().toUtf8(), "/impl") << "opens one there";
    // A well-formed path to a missing key gives an empty reference, not an exception; only a
    // malformed path raises one.
    EXPECT_FALSE(xRoot->openKey("impl/KIV/nothing").is());

    const StandInHost next = host.reopen();
    const Reference<XRegistryKey> xNextRoot = next.registry->rootKey();
    EXPECT_EQ(namesBelow(xNextRoot), std::vector<std::string>{"impl"});
    // The key other was created after service but is expected first, so the names come back sorted
    // here and not in order of creation.
    EXPECT_EQ(namesBelow(xNextRoot->openKey("impl/KIV/SERVICES")),
              (std::vector<std::string>{"other", "service"}));
    next.close();
}

TEST(ServiceRegistry, EveryKeyOperationIsJournaledAndCanBeMadeToFail) {
    TestHost host;
    const Reference<XRegistryKey> xRoot = host.host().registry->rootKey();
    // Each of the four operations is called exactly once, so that the counts below must be 1.
    // Creating a/b makes two keys but is one call and one entry.
    xRoot->createKey("a/b");
    xRoot->openKey("a");
    xRoot->getKeyNames();
    xRoot->getKeyName();
    Journal& journal = host.context().journal;
    for (const char* pOperation : {"RegistryKey.createKey", "RegistryKey.openKey",
                                   "RegistryKey.getKeyNames", "RegistryKey.getKeyName"}) {
        EXPECT_EQ(journal.count(pOperation), 1u) << pOperation;
        // Armed only after the count was read, so the calls that are meant to throw cannot change
        // it.
        host.context().faults.arm(pOperation, RuntimeException("armed"));
    }
    EXPECT_THROW(xRoot->createKey("c"), RuntimeException);
    EXPECT_THROW(xRoot->openKey("a"), RuntimeException);
    EXPECT_THROW(xRoot->getKeyNames(), RuntimeException);
    EXPECT_THROW(xRoot->getKeyName(), RuntimeException);
    // Asks the registry object itself, since openKey and getKeyNames are among the operations that
    // had faults armed.
    EXPECT_FALSE(host.host().registry->hasKey({"c"})) << "a failed createKey adds nothing";
}

TEST(ServiceRegistry, APathWithAnEmptyOrUnwritableNameIsRefusedAndAddsNothing) {
    TestHost host;
    const Reference<XRegistryKey> xRoot = host.host().registry->rootKey();
    // The first four paths each contain an empty name: the whole path, before the first slash,
    // after the last, or between two. The other two carry a tab and a line break inside a name.
    for (const char* pPath : {"", "/a", "a/", "a//b", "a/\tb", "a\nb"}) {
        SCOPED_TRACE(testing::PrintToString(pPath));
        try {
            xRoot->createKey(OUString::fromUtf8(pPath));
            ADD_FAILURE() << "accepted";
        } catch (const InvalidRegistryException& error) {
            EXPECT_NE(error.Message.toUtf8().find("is not a key path"), std::string::npos)
                << error.Message.toUtf8();
        }
        EXPECT_THROW(xRoot->openKey(OUString::fromUtf8(pPath)), InvalidRegistryException);
    }
    // Several of the paths begin with the good name a. The root is still empty, so a path has to
    // be checked to its end before its first key is made.
    EXPECT_TRUE(namesBelow(xRoot).empty());
    // A refused call must not even leave an empty registry file behind.
    EXPECT_FALSE(std::filesystem::exists(host.host().registry->file()));
}

TEST(ServiceRegistry, ADamagedFileIsReportedWithItsLineKeptAsideAndTheRegistryStartsEmpty) {
    const struct {
        const char* content;
        const char* problem;
    } damaged[] = {
        {"<registry>\n  <key name=\"a\">\n</registry>\n", "services.rdb:3: not well-formed XML"},
        {"<?xml version=\"1.0\"?>\n<keys/>\n", "services.rdb:2: the root element is <keys>"},
        {"<registry>\n<key name=\"a\">\n<key/>\n</key>\n</registry>\n",
         "services.rdb:3: a <key> needs the attribute name"},
        {"<registry>\n<key name=\"a/b\"/>\n</registry>\n", "services.rdb:2: 'a/b' is not a key"},
        {"<registry>\n<key name=\"\"/>\n</registry>\n", "services.rdb:2: '' is not a key"},
        {"<registry>\n<key name=\"a\"/>\n<key name=\"a\"/>\n</registry>\n",
         "services.rdb:3: the key 'a' is there twice"},
        {"<registry>\n<value name=\"a\"/>\n</registry>\n", "services.rdb:2: unknown element"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.content);
        // A new host for each case starts with no file kept aside, which is why the name checked
        // below ends in -1 every time.
        TestHost host;
        const std::filesystem::path file = host.host().registry->file();
        writeFile(file, d.content);
        const StandInHost next = host.reopen();
        const std::vector<Journal::Entry> problems =
            next.context->journal.entries("Registry.problem");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].detail.find(d.problem), std::string::npos) << problems[0].detail;
        const std::filesystem::path aside = file.parent_path() / "services.unreadable-1.rdb";
        EXPECT_EQ(contentOf(aside), d.content);
        EXPECT_EQ(next.context->journal.count("Registry.keptAside"), 1u);
        EXPECT_TRUE(namesBelow(next.registry->rootKey()).empty());
        // This makes the registry write its file again, which must leave the damaged copy as it
        // was.
        next.registry->rootKey()->createKey("fresh");
        EXPECT_EQ(contentOf(aside), d.content) << "written beside it, not over it";
        next.close();
    }
}

TEST(ServiceRegistry, ASecondDamagedFileIsKeptBesideTheFirst) {
    TestHost host;
    const std::filesystem::path file = host.host().registry->file();
    // Both rounds use the same profile. In the second one services.unreadable-1.rdb is taken, so
    // the next free number has to be used or the first damaged file would be lost.
    for (const char* pContent : {"first", "second"}) {
        writeFile(file, pContent);
        host.reopen().close();
    }
    EXPECT_EQ(contentOf(file.parent_path() / "services.unreadable-1.rdb"), "first");
    EXPECT_EQ(contentOf(file.parent_path() / "services.unreadable-2.rdb"), "second");
}

TEST(ServiceRegistry, AProfileThatCannotBeWrittenKeepsNewKeysInMemoryAndWarnsOnce) {
    TempDir folder;
    // Its folder is a plain file: permissions would not stop a test run as root.
    const std::filesystem::path profile = folder.path() / "profile";
    writeFile(profile, "a file\n");
    // Opening the host must succeed even though no folder can be made at the profile's path.
    StandInHost host = createStandInHost(testing_support::installedSetup(profile));
    const Reference<XRegistryKey> xRoot = host.registry->rootKey();
    xRoot->createKey("a/b");
    xRoot->createKey("c");
    EXPECT_EQ(namesBelow(xRoot), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(xRoot->openKey("a/b").is());
    const std::vector<Journal::Entry> warnings =
        host.context->journal.entries("Profile.notWritable");
    // Two keys were created and neither could be saved, yet only one warning is journaled.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].detail.find("services.rdb cannot be written"), std::string::npos)
        << warnings[0].detail;
    // The reason given by the system is part of the warning: a path that leads through a plain
    // file fails with this error.
    EXPECT_NE(warnings[0].detail.find("Not a directory"), std::string::npos) << warnings[0].detail;
    // The file standing in the way must be neither replaced nor changed.
    EXPECT_EQ(contentOf(profile), "a file\n");
    host.close();
}

} // namespace
