// SPDX-License-Identifier: Apache-2.0
// Where a line stops being UTF-8 text, and the column a person counts there.
#include <Utf8Check.hxx>

#include <gtest/gtest.h>

namespace {

using workbench_app::characterColumn;
using workbench_app::invalidUtf8At;

// invalidAt is a byte offset counted from 0, or NONE when the whole of bytes is valid.
struct BytesCase {
    const char* what;
    std::string_view bytes;
    std::size_t invalidAt;
};

constexpr std::size_t NONE = std::string_view::npos;

// A sequence that breaks off is reported at its lead byte, not at the byte that breaks it: E6 9D
// followed by "a" gives 0, while "caf" and a lone C3 gives 3.
TEST(Utf8CheckTest, FindsTheFirstBytesThatAreNoCharacter) {
    const BytesCase CASES[] = {
        {"ASCII", "type Kepler", NONE},
        {"every length", "M\xC3\xBCnchen \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x94\x8D", NONE},
        {"Latin-1", "caf\xE9", 3},
        {"a stray continuation byte", "a\x80", 1},
        {"cut short", "caf\xC3", 3},
        {"cut short before ASCII",
         "\xE6\x9D"
         "a",
         0},
        {"an overlong slash", "\xC0\xAF", 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"an encoded surrogate", "x\xED\xA0\x80", 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"the largest character", "\xF4\x8F\xBF\xBF", NONE},
        {"no lead byte at all", "\xFF", 0},
    };
    for (const BytesCase& c : CASES)
        EXPECT_EQ(invalidUtf8At(c.bytes), c.invalidAt) << c.what;
}

TEST(Utf8CheckTest, ColumnsCountCharactersNotBytes) {
    EXPECT_EQ(characterColumn("abc", 0), 1u);
    EXPECT_EQ(characterColumn("abc", 2), 3u);
    // M, the two bytes of ü and "nchen" fill offsets 0 to 7, so FF stands at offset 8. Seven
    // characters come before it, which makes its column 8, counted from 1.
    EXPECT_EQ(characterColumn("M\xC3\xBCnchen\xFF", 8), 8u);
    EXPECT_EQ(characterColumn("\xF0\x9F\x94\x8Dx", 4), 2u);
}

} // namespace
