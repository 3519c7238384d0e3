// SPDX-License-Identifier: Apache-2.0
// component_writeInfo into the host's registry and into keys that fail as a registry can.
#include "TrevikLibrary.hxx"

#include <TestHost.hxx>

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/XRegistryKey.hxx>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace vost;
using component_test::TrevikLibrary;

namespace {

// Calls the library's writeInfo entry point with different service managers and keys, then checks
// its result, the leaf paths in the registry and the number of createKey calls in the journal.
// BOTH_KEYS is the whole expected tree, in the order in which leavesOf() walks it. The WriteInfo
// fixture joins the library loaded for the suite to a host of its own for each test. The read-only
// test stands outside that fixture and does its own loading, host setup and closing.
const std::vector<std::string> BOTH_KEYS = {
    "vnd.My.impl.NewDocListener/KIV/SERVICES/vnd.demo.NewDocListener",
    "vnd.demo.Impl.ProtocolHandler/KIV/SERVICES/vnd.qir.ProtocolHandler"};

/// Every key path below `xKey`, depth first, the leaves only.
void collectLeaves(const Reference<XRegistryKey>& xKey, const std::string& prefix,
                   std::vector<std::string>& rLeaves) {
    const Sequence<OUString> names = xKey->getKeyNames();
    // An empty root is not a leaf: without the prefix test an untouched registry would give one
    // empty path instead of an empty list.
    if (names.getLength() == 0 && !prefix.empty())
        rLeaves.push_back(prefix);
    for (const OUString& name : names)
        collectLeaves(xKey->openKey(name),
                      prefix.empty() ? name.toUtf8() : prefix + "/" + name.toUtf8(), rLeaves);
}

std::vector<std::string> leavesOf(const Reference<XRegistryKey>& xRoot) {
    std::vector<std::string> leaves;
    collectLeaves(xRoot, "", leaves);
    return leaves;
}

/// A registry key that records the paths it is asked to create and refuses the protocol
/// handler's, as a registry that fills up between two keys does.
class RefusingSecondKey : public WeakImplHelper1<XRegistryKey> {
public:
    OUString getKeyName() override { return "/"; }
    Reference<XRegistryKey> createKey(const OUString& relativePath) override {
        if (relativePath.toUtf8().starts_with("vnd.demo.Impl.ProtocolHandler"))
            throw InvalidRegistryException("the registry is full");
        // Reached after the refusal above, so `created` lists granted paths and leaves out the
        // refused one.
        created.push_back(relativePath.toUtf8());
        // The child has its own empty list: what is created below it does not show in the parent's
        // `created`.
        return Reference<XRegistryKey>(new RefusingSecondKey);
    }
    Reference<XRegistryKey> openKey(const OUString&) override { return {}; }
    Sequence<OUString> getKeyNames() override { return {}; }

    std::vector<std::string> created;
};

class WriteInfo : public TrevikLibrary {
protected:
    bool write(XInterface* pServiceManager, XInterface* pKey) {
        return writeInfo()(pServiceManager, pKey);
    }
    // The pointer is borrowed; m_xManager holds the reference that keeps the object alive.
    XInterface* serviceManager() { return static_cast<XMultiServiceFactory*>(m_xManager.get()); }
    std::filesystem::path registryFile() { return m_aHost.host().registry->file(); }

    // Must stay declared before the two references below, which are initialized from it and, in
    // reverse order, released before it is destroyed.
    testing_support::TestHost m_aHost;
    Reference<XMultiServiceFactory> m_xManager = m_aHost.factory();
    Reference<XRegistryKey> m_xRoot = m_aHost.host().registry->rootKey();
};

TEST_F(WriteInfo, WritesOneKeyPerImplementationAndServiceAndAgainTheSame) {
    ASSERT_TRUE(write(serviceManager(), m_xRoot.get()));
    EXPECT_EQ(leavesOf(m_xRoot), BOTH_KEYS);
    // One call per full path, not one per path segment. The second write calls createKey for both
    // paths again, which makes 4, yet adds no leaf.
    EXPECT_EQ(m_aHost.context().journal.count("RegistryKey.createKey"), 2u);

    ASSERT_TRUE(write(nullptr, m_xRoot.get())) << "the service manager is not needed";
    EXPECT_EQ(leavesOf(m_xRoot), BOTH_KEYS);
    EXPECT_EQ(m_aHost.context().journal.count("RegistryKey.createKey"), 4u);
    EXPECT_EQ(leavesOf(m_aHost.reopen().registry->rootKey()), BOTH_KEYS) << "saved";
}

TEST_F(WriteInfo, WithoutARegistryKeyItWritesNothingWhateverTheServiceManager) {
    // The cast gives both list elements one type; with a bare nullptr the loop could not deduce
    // it.
    for (XInterface* pServiceManager : {static_cast<XInterface*>(nullptr), serviceManager()}) {
        EXPECT_FALSE(write(pServiceManager, nullptr));
        EXPECT_EQ(m_aHost.context().journal.count("RegistryKey.createKey"), 0u);
        EXPECT_FALSE(std::filesystem::exists(registryFile()));
    }
}

TEST_F(WriteInfo, AnObjectThatIsNoRegistryKeyGetsNothing) {
    // Covers a pointer that is not null but leads to an object of the wrong kind.
    EXPECT_FALSE(write(serviceManager(), serviceManager()));
}

TEST_F(WriteInfo, ARefusedKeyEndsTheWritingAndTheKeysBeforeItStay) {
    const Reference<RefusingSecondKey> xKey(new RefusingSecondKey);
    EXPECT_FALSE(write(serviceManager(), static_cast<XRegistryKey*>(xKey.get())));
    // The refusal meets the second path, so this also fixes the order of writing: the listener's
    // key comes first and is not taken back.
    EXPECT_EQ(xKey->created, std::vector<std::string>{BOTH_KEYS[0]});
}

TEST_F(WriteInfo, AHostRegistryThatRefusesTheFirstKeyGetsNone) {
    m_aHost.context().faults.arm("RegistryKey.createKey",
                                 InvalidRegistryException("armed: registry refuses"));
    EXPECT_FALSE(write(serviceManager(), m_xRoot.get()));
    EXPECT_TRUE(leavesOf(m_xRoot).empty());
}

TEST_F(WriteInfo, OtherHostFailuresPassToTheHost) {
    // The same call fails as in the test before, but with another exception type:
    // InvalidRegistryException turns into a false result, while this one leaves the entry point.
    m_aHost.context().faults.arm("RegistryKey.createKey", RuntimeException("armed: broken"));
    EXPECT_THROW(write(serviceManager(), m_xRoot.get()), RuntimeException);
}

TEST(WriteInfoReadOnly, AProfileThatCannotBeWrittenStillTakesBothKeys) {
    // A profile that cannot be written into: its folder is a plain file. (Permissions would not
    // stop a test run as root.) The host keeps its registry in memory then.
    testing_support::TempDir folder;
    const std::filesystem::path notAFolder = folder.path() / "profile";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // host is set up.
    std::ofstream(notAFolder) << "a file\n";
    workbench::StandInHost host =
        workbench::createStandInHost(testing_support::installedSetup(notAFolder));
    // dlopen counts its callers, so the dlclose at the end gives back just this handle.
    void* pHandle = dlopen(TREVIK_PATH, RTLD_LOCAL | RTLD_NOW);
    ASSERT_NE(pHandle, nullptr) << dlerror();
    const auto writeInfo =
        reinterpret_cast<component_writeInfoFunc>(dlsym(pHandle, WRITE_INFO_SYMBOL));
    const Reference<XRegistryKey> xRoot = host.registry->rootKey();
    EXPECT_TRUE(writeInfo(nullptr, xRoot.get()));
    EXPECT_EQ(leavesOf(xRoot), BOTH_KEYS);
    // Closed before the library is given back, so add-on code is still mapped should closing reach
    // it.
    host.close();
    dlclose(pHandle);
}

} // namespace
