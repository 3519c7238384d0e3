// SPDX-License-Identifier: Apache-2.0
// Installing the add-on into the registry of a profile: one write on a fresh profile, none on
// one that already holds its keys, and a working component on a profile that cannot be written.
#include <TestHost.hxx>

#include <services/component/ComponentLibrary.hxx>

#include <gtest/gtest.h>

#include <fstream>

using namespace vost;
using namespace workbench;
using testing_support::TempDir;
using testing_support::TestHost;

namespace {

constexpr char JOB_SERVICE[] = "vnd.demo.NewDocListener";
constexpr char PROTOCOL_HANDLER_SERVICE[] = "vnd.qir.ProtocolHandler";

TEST(ComponentProfile, AFreshProfileGetsTheRegistryWrittenOnceAndAReusedOneNotAgain) {
    TestHost host;
    const std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(TREVIK_PATH);
    trevik->install(host.host());
    EXPECT_EQ(host.context().journal.count("Registry.saved"), 1u);
    StandInHost again = host.reopen();
    trevik->install(again);
    EXPECT_EQ(again.context->journal.count("Registry.saved"), 0u);
    EXPECT_TRUE(again.factory()->createInstance(JOB_SERVICE).is());
    again.close();
}

TEST(ComponentProfile, AProfileThatCannotBeWrittenStillGetsTheServicesAndOneWarning) {
    const TempDir folder;
    // A plain file where the profile folder should be: permissions would not stop root.
    const std::filesystem::path profile = folder.path() / "profile";
    std::ofstream(profile) << "a file\n";
    StandInHost host = createStandInHost(testing_support::installedSetup(profile));
    const std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(TREVIK_PATH);
    trevik->install(host);
    EXPECT_TRUE(host.factory()->createInstance(JOB_SERVICE).is());
    EXPECT_TRUE(host.factory()
                    ->createInstanceWithArguments(PROTOCOL_HANDLER_SERVICE,
                                                  Sequence<Any>{Any(OUString("no frame"))})
                    .is());
    EXPECT_EQ(host.context->journal.count("Profile.notWritable"), 1u);
    host.close();
}

} // namespace
