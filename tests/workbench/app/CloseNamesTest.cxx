// SPDX-License-Identifier: Apache-2.0
// The names a mistyped word is probably a slip for.
#include <CloseNames.hxx>

#include <gtest/gtest.h>

namespace {

using workbench_app::closeNames;

// Checks closeNames against one fixed list of names, comparing the whole result, so a suggestion
// too many fails like a missing one. Swapped letters ("tpye"), another letter case ("TPYE") and a
// bare beginning ("tog") each find one name; "frobnicate" and an empty word find none.
const std::vector<std::string> NAMES = {"type", "clear", "history", "help", "open", "toggle"};

struct SlipCase {
    const char* typed;
    std::vector<std::string> expected;
};

TEST(CloseNamesTest, ASlipOfLettersOrOfLetterCaseGetsTheSameSuggestion) {
    const SlipCase CASES[] = {
        {"tpye", {"type"}},  {"TYPE", {"type"}},       {"Type", {"type"}},
        {"TPYE", {"type"}},  {"histroy", {"history"}}, {"HISTORY", {"history"}},
        {"tog", {"toggle"}}, {"frobnicate", {}},       {"", {}},
    };
    for (const SlipCase& c : CASES)
        EXPECT_EQ(closeNames(c.typed, NAMES), c.expected) << c.typed;
}

} // namespace
