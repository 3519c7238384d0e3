// SPDX-License-Identifier: Apache-2.0
// What Tab completes in a command's argument, from the choices the session gives.
#include <ArgumentChoices.hxx>

#include <gtest/gtest.h>

namespace {

using workbench_app::completeArgument;

const std::vector<std::string> ENTRIES = {"Search the Web", "Search in Document", "Select"};

struct CompletionCase {
    const char* typed;
    std::size_t wordStart;
    std::vector<std::string> expected;
};

// The last word is replaced: an entry of several words completes from the word being typed.
TEST(ArgumentChoicesTest, CompletesTheWholeArgumentFromItsLastWord) {
    const CompletionCase CASES[] = {
        {"", 0, {"Search the Web", "Search in Document", "Select"}},
        {"Se", 0, {"Search the Web", "Search in Document", "Select"}},
        {"Sea", 0, {"Search the Web", "Search in Document"}},
        {"Search i", 7, {"in Document"}},
        {"Search the W", 11, {"Web"}},
        {"Search x", 7, {}},
        {"search", 0, {}},
    };
    for (const CompletionCase& c : CASES)
        EXPECT_EQ(completeArgument(ENTRIES, c.typed, c.wordStart), c.expected) << c.typed;
}

} // namespace
