// SPDX-License-Identifier: Apache-2.0
// A workbench session on a profile that cannot be written, run inside the test's process: the
// add-on loads and works with its choice kept in memory; the person is warned once, and told
// of the add-on's own commit that failed as of any other.
#include <RunSession.hxx>

#include <ExtraLayer.hxx>
#include <InstalledSession.hxx>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <sstream>

namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(UnwritableProfileSession, TheAddonWorksAndItsFailedCommitIsReportedAsTheHostsOwn) {
    // One session with the add-on in this process: its options store binds to the first host.
    ASSERT_NE(dlopen(TREVIK_ADDON_LIBRARY, RTLD_NOW | RTLD_LOCAL), nullptr) << dlerror();
    const testing_support::TempDir folder;
    // A plain file where the profile folder should be: permissions would not stop root.
    const std::filesystem::path profile = folder.path() / "profile";
    testing_support::writeTextFile(profile, "a file\n");
    const workbench_session::SessionOptions options =
        testing_support::installedSessionOptions(profile);
    std::istringstream script("list\nchoose 2\nlocale de\nview\n");
    std::ostringstream out;
    testing::internal::CaptureStderr();
    workbench_app::runSession(options, script, out);
    const std::string told = testing::internal::GetCapturedStderr() + out.str();

    EXPECT_EQ(told.find("The add-on is not loaded"), std::string::npos) << told;
    EXPECT_EQ(
        occurrences(told, "warning: the profile " + profile.string() + " cannot be written ("), 1u)
        << told;
    const std::string notStored = "configuration: cannot store the configuration: cannot make "
                                  "or reach " +
                                  profile.string() + ": Not a directory\n";
    EXPECT_EQ(occurrences(told, notStored), 2u) << "the add-on's commit and the host's: " << told;
    const std::size_t view = told.find("4> view");
    ASSERT_NE(view, std::string::npos) << told;
    EXPECT_NE(told.find("[Search: Search in Document v]", view), std::string::npos) << told;
    EXPECT_EQ(testing_support::readTextFile(profile), "a file\n");
}

} // namespace
