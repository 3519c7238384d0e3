// SPDX-License-Identifier: Apache-2.0
// A profile that cannot be written: every failed commit is told to the person, and the profile
// once, whoever committed.
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace testing_support;

namespace {

TEST(UnwritableProfile, EachFailedCommitIsReportedWithWhyAndTheProfileOnce) {
    const TempDir folder;
    // A plain file where the profile folder should be: permissions would not stop root.
    const std::filesystem::path profile = folder.path() / "profile";
    writeTextFile(profile, "a file\n");
    workbench::StandInHost host = workbench::createStandInHost(installedSetup(profile));
    testing::internal::CaptureStderr();
    for (const char* search : {"SearchDocument", "SearchDesktop"})
        EXPECT_THROW(
            commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString::fromUtf8(search))),
            WrappedTargetException);
    const std::string told = testing::internal::GetCapturedStderr();

    const std::vector<workbench::Journal::Entry> failures =
        host.context->journal.entries("Configuration.notStored");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].detail.find(profile.string() + ": Not a directory"), std::string::npos)
        << failures[0].detail;
    const std::string line =
        "configuration: cannot store the configuration: cannot make or reach " + profile.string() +
        ": Not a directory\n";
    const std::size_t first = told.find(line);
    ASSERT_NE(first, std::string::npos) << told;
    EXPECT_NE(told.find(line, first + 1), std::string::npos) << "each commit: " << told;
    EXPECT_EQ(host.context->journal.count("Profile.notWritable"), 1u);
    EXPECT_EQ(readTextFile(profile), "a file\n");
    host.close();
}

} // namespace
