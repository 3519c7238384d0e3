// SPDX-License-Identifier: Apache-2.0
// The staging prefix of the build tree, read through the layout that the workbench reads an
// installed tree with: every file the layout names is where the build put it.
#include <StagedLayout.hxx>
#include <ToolbarResources.hxx>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

using testing_support::SEARCH_TOOLBAR_FILE;
namespace {

using workbench::InstallLayout;

// Checks a staged installation against the paths its layout gives. Each table row pairs a label
// with a callable that takes the layout and returns a path, and with the kind of entry expected
// there. The parameterized test resolves the path, classifies what is on disk and compares the two
// words, so a missing entry shows up as "nothing" in the failure. A separate test looks at the URL
// handler's execute permission, which the kind alone does not show.
struct InstalledFile {
    const char* what;
    std::function<std::filesystem::path(const InstallLayout&)> where;
    const char* kind;
};

/// "file", "folder", or what else is there (links followed).
std::string kindAt(const std::filesystem::path& where) {
    // A missing path gives a not-found status here instead of an exception; other failures to read
    // the status throw and fail the test.
    const std::filesystem::file_status status = std::filesystem::status(where);
    if (std::filesystem::is_regular_file(status))
        return "file";
    if (std::filesystem::is_directory(status))
        return "folder";
    return std::filesystem::exists(status) ? "neither a file nor a folder" : "nothing";
}

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a parameter
// instead of its raw bytes.
void PrintTo(const InstalledFile& file, std::ostream* out) { *out << file.what; }

class StagedFile : public testing::TestWithParam<InstalledFile> {};

TEST_P(StagedFile, IsWhereTheLayoutLooks) {
    const std::filesystem::path file = GetParam().where(testing_support::stagedLayout());
    EXPECT_EQ(kindAt(file), GetParam().kind) << file;
}

// These words must match what kindAt returns, since the test compares them as text.
constexpr char REGULAR[] = "file";
constexpr char FOLDER[] = "folder";

INSTANTIATE_TEST_SUITE_P(
    Layout, StagedFile,
    testing::Values(
        InstalledFile{"the add-on", &InstallLayout::addonLibrary, REGULAR},
        InstalledFile{"the add-on's configuration",
                      [](const InstallLayout& l) { return l.addonDataDir() / "config"; }, FOLDER},
        InstalledFile{"the add-on's toolbar",
                      [](const InstallLayout& l) {
                          return l.addonDataDir() / "toolbar" / SEARCH_TOOLBAR_FILE;
                      },
                      REGULAR},
        InstalledFile{"the add-on's images",
                      [](const InstallLayout& l) { return l.addonDataDir() / "images"; }, FOLDER},
        InstalledFile{"the host's program settings",
                      [](const InstallLayout& l) { return l.programDir() / "versionrc"; }, REGULAR},
        InstalledFile{"the host's configuration",
                      [](const InstallLayout& l) { return l.hostConfigDir() / "Setup.data.xml"; },
                      REGULAR},
        InstalledFile{"the default document", &InstallLayout::defaultDocument, REGULAR},
        InstalledFile{"the demonstration", &InstallLayout::demonstrationScript, REGULAR},
        InstalledFile{"the demonstration's URL handler", &InstallLayout::demonstrationUrlHandler,
                      REGULAR}),
    [](const testing::TestParamInfo<InstalledFile>& paramInfo) {
        // GoogleTest accepts no spaces or punctuation in these names and needs them unique, so
        // labels must still differ once stripped: "the add-on's images" becomes "theaddonsimages".
        std::string name;
        for (const char* p = paramInfo.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

// The demonstration runs it by name, without a shell: it must stay executable where it lands.
TEST(StagedLayout, TheDemonstrationsUrlHandlerIsAProgram) {
    const auto permissions =
        std::filesystem::status(testing_support::stagedLayout().demonstrationUrlHandler())
            .permissions();
    EXPECT_NE(permissions & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
}

} // namespace
