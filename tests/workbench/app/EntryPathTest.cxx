// SPDX-License-Identifier: Apache-2.0
// The path `entry` follows to a context menu entry.
#include <Arguments.hxx>
#include <EntryChoice.hxx>

#include <gtest/gtest.h>

namespace {

using workbench_app::entryPath;

// Checks how entryPath cuts a typed path into steps, and that it refuses a path with an empty
// step. A slash takes precedence over dots: "Search/Find v1.2" has two steps, and the dot stays in
// the label.
struct PathCase {
    const char* pPath;
    std::vector<std::string> steps;
};

class EntryPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(EntryPathTest, CutsThePathIntoItsSteps) {
    EXPECT_EQ(entryPath(GetParam().pPath), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EntryPathTest,
    testing::Values(PathCase{"3", {"3"}}, PathCase{"1.2", {"1", "2"}},
                    PathCase{"Search/Create Search Link", {"Search", "Create Search Link"}},
                    PathCase{"1/2", {"1", "2"}},
                    // A label with dots and no slash is one entry's label, not numbers.
                    PathCase{"Paste...", {"Paste..."}}, PathCase{"Dr. Who", {"Dr. Who"}},
                    PathCase{"Search/Find v1.2", {"Search", "Find v1.2"}}));

TEST(EntryPathTest, APathWithAnEmptyStepIsRefusedNamingIt) {
    // An empty step is refused at the start, in the middle and at the end, for dots and slashes
    // alike.
    for (const char* pPath : {"1.", ".1", "1..2", "Search/", "/Copy", "Search//Copy", "."}) {
        try {
            entryPath(pPath);
            // Reached only when entryPath returned without throwing.
            ADD_FAILURE() << pPath << " was taken";
        } catch (const workbench_app::UsageError& error) {
            // The message must quote the whole path as typed, not just the step at fault.
            EXPECT_NE(std::string(error.what()).find("\"" + std::string(pPath) + "\""),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
