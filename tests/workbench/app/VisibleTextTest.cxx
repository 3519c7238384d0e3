// SPDX-License-Identifier: Apache-2.0
// What would steer a terminal is drawn as a visible escape; everything else is drawn as it is.
#include <VisibleText.hxx>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// text is a std::string because one case holds a NUL: built with an explicit length of 2, it keeps
// the byte after the NUL.
struct EscapeCase {
    const char* name;
    std::string text;
    std::string drawn;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class VisibleTextTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(VisibleTextTest, DrawsEveryCharacterThatWouldSteerTheTerminalAsAnEscape) {
    EXPECT_EQ(workbench_app::visibleText(GetParam().text), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleTextTest,
    ::testing::Values(EscapeCase{"ClearScreen", "a\x1b[2Jb", "a\\x1b[2Jb"},
                      EscapeCase{"TerminalTitle", "\x1b]2;owned\x07", "\\x1b]2;owned\\x07"},
                      EscapeCase{"TabCarriageReturnAndLineFeed", "a\tb\rc\nd", "a\\tb\\rc\\nd"},
                      EscapeCase{"NulAndDelete", std::string("\0\x7f", 2), "\\x00\\x7f"},
                      EscapeCase{"ControlSequenceIntroducerOfC1",
                                 "\xc2\x9b"
                                 "31m",
                                 "\\u009b31m"},
                      EscapeCase{"NextLineOfC1",
                                 "a\xc2\x85"
                                 "b",
                                 "a\\u0085b"},
                      EscapeCase{"RightToLeftOverride",
                                 "abc\xe2\x80\xae"
                                 "fed",
                                 "abc\\u202efed"},
                      EscapeCase{"LineSeparator",
                                 "a\xe2\x80\xa8"
                                 "b",
                                 "a\\u2028b"},
                      EscapeCase{"ABrokenSequenceByteByByte", "a\xc3(\xff", "a\\xc3(\\xff"},
                      EscapeCase{"AnEncodedSurrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      EscapeCase{"LettersAndEmojiAsTheyAre",
                                 "M\xc3\xbcnchen \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x98\x80 [x] ^",
                                 "M\xc3\xbcnchen \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x98\x80 [x] ^"}),
    [](const ::testing::TestParamInfo<EscapeCase>& paramInfo) {
        // GoogleTest takes only letters, digits and underscores in such a name, and each must be
        // unique within the suite.
        return std::string(paramInfo.param.name);
    });

} // namespace
