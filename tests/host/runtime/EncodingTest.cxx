// SPDX-License-Identifier: Apache-2.0
// The runtime's URI encoder with the add-on's table of characters that stay as they are.
#include <menu/MenuExtender.hxx>

#include <vost/Exceptions.hxx>
#include <vost/UriEncode.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace vost;

namespace {

// Checks URI encoding from three sides: the copy table against a written-out list, each ASCII
// character against an escape built with snprintf, and whole terms against the escapes of their
// UTF-8 bytes. The helper encode fixes the table, the mode and UTF-8, so a test varies just the
// text. Tests that need another table or character set call rtl_uriEncode directly.
OUString encode(const OUString& text) {
    return rtl_uriEncode(text, MenuExtender::ENCODETABLE, rtl_UriEncodeIgnoreEscapes,
                         RTL_TEXTENCODING_UTF8);
}

constexpr std::u16string_view COPIED_CHARACTERS =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@!$'()*,-./:;[]_~";

TEST(EncodeTable, HoldsExactlyTheLettersDigitsAtSignAndSixteenMarks) {
    // 52 letters, 10 digits and 17 marks make 79. The loop below looks characters up with find,
    // which would not notice one listed twice.
    ASSERT_EQ(COPIED_CHARACTERS.size(), 79u);
    for (char16_t c = 0; c < 128; ++c)
        EXPECT_EQ(MenuExtender::ENCODETABLE[c],
                  COPIED_CHARACTERS.find(c) != std::u16string_view::npos)
            << "character code " << int(c);
}

TEST(UriEncode, EveryAsciiCharacterIsCopiedOrEscapedWithUpperCaseHex) {
    for (char16_t c = 0; c < 128; ++c) {
        // An escape takes three characters and the closing zero, so 8 is ample. Code 10, for
        // example, gives %0A: the width 02 supplies the leading zero.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "%%%02X", unsigned(c));
        const std::string expected =
            MenuExtender::ENCODETABLE[c] ? std::string(1, char(c)) : std::string(escaped);
        // The view gets its length explicitly, so code 0 is a text of one character, expected as
        // %00, and not an empty text.
        EXPECT_EQ(encode(OUString(std::u16string_view(&c, 1))).toUtf8(), expected)
            << "character code " << int(c);
    }
}

struct EncodingCase {
    // A view carries its own length, so a term may come from an array without a closing zero, as
    // the surrogate arrays below do.
    std::u16string_view term;
    const char* encoded;
};

class UriEncodeCases : public testing::TestWithParam<EncodingCase> {};

// One escape is expected for each UTF-8 byte, not for each UTF-16 unit: U+00FC is a single unit
// but two bytes, C3 BC, hence %C3%BC.
TEST_P(UriEncodeCases, GivesTheEscapesOfTheUtf8Form) {
    EXPECT_EQ(encode(OUString(GetParam().term)).toUtf8(), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Terms, UriEncodeCases,
    testing::Values(EncodingCase{u"", ""}, EncodingCase{u"a b&c", "a%20b%26c"},
                    EncodingCase{u"x+y=z?", "x%2By%3Dz%3F"}, EncodingCase{u"\u00FC", "%C3%BC"},
                    EncodingCase{u"R&D + more", "R%26D%20%2B%20more"},
                    EncodingCase{u"100%", "100%25"},
                    // An existing escape is not recognised: its percent sign is escaped too.
                    EncodingCase{u"%41%2", "%2541%252"}, EncodingCase{u"$(4)", "$(4)"},
                    EncodingCase{u"#frag\"q\"<>\\^`{|}", "%23frag%22q%22%3C%3E%5C%5E%60%7B%7C%7D"},
                    EncodingCase{u"\u007F\u0080", "%7F%C2%80"},
                    EncodingCase{u"\u07FF\u0800", "%DF%BF%E0%A0%80"},
                    EncodingCase{u"\u65E5\u672C", "%E6%97%A5%E6%9C%AC"},
                    EncodingCase{u"\u20AC\uFFFF", "%E2%82%AC%EF%BF%BF"},
                    // Beyond the Basic Multilingual Plane: a surrogate pair is one code point.
                    EncodingCase{u"\U0001F600", "%F0%9F%98%80"},
                    EncodingCase{u"\U0010FFFF", "%F4%8F%BF%BF"},
                    EncodingCase{u"a\U00010000b", "a%F0%90%80%80b"}));

// Surrogates that do not form a pair have no UTF-8 form; each becomes U+FFFD.
const char16_t LONE_HIGH[] = {0xD83D};
const char16_t LONE_LOW[] = {0xDE00};
const char16_t HIGH_THEN_LETTER[] = {0xD83D, u'a'};
const char16_t REVERSED_PAIR[] = {0xDE00, 0xD83D};
// The first high surrogate is replaced alone and the second must still pair with DE00 to give
// U+1F600, so the encoder may step over just one unit after a failed pair.
const char16_t TWO_HIGHS_THEN_LOW[] = {0xD83D, 0xD83D, 0xDE00};

INSTANTIATE_TEST_SUITE_P(
    UnpairedSurrogates, UriEncodeCases,
    testing::Values(EncodingCase{std::u16string_view(LONE_HIGH, 1), "%EF%BF%BD"},
                    EncodingCase{std::u16string_view(LONE_LOW, 1), "%EF%BF%BD"},
                    EncodingCase{std::u16string_view(HIGH_THEN_LETTER, 2), "%EF%BF%BDa"},
                    EncodingCase{std::u16string_view(REVERSED_PAIR, 2), "%EF%BF%BD%EF%BF%BD"},
                    EncodingCase{std::u16string_view(TWO_HIGHS_THEN_LOW, 3),
                                 "%EF%BF%BD%F0%9F%98%80"}));

TEST(UriEncode, EscapesThePercentSignEvenWhenTheTableWouldCopyIt) {
    bool copyEverything[128];
    std::fill(std::begin(copyEverything), std::end(copyEverything), true);
    // The space comes through unescaped, which shows that this table was in use when the percent
    // sign was escaped all the same.
    EXPECT_EQ(
        rtl_uriEncode("50% off", copyEverything, rtl_UriEncodeIgnoreEscapes, RTL_TEXTENCODING_UTF8)
            .toUtf8(),
        "50%25 off");
}

TEST(UriEncode, RefusesACharacterSetOtherThanUtf8) {
    EXPECT_THROW(rtl_uriEncode("a", MenuExtender::ENCODETABLE, rtl_UriEncodeIgnoreEscapes, 11),
                 IllegalArgumentException);
}

} // namespace

namespace {

TEST(UriEncode, EncodesLongTextsLikeShortOnes) {
    // Longer than a search term usually is, so the text is escaped outside the stack.
    std::u16string text;
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        // Five UTF-16 units go in and 22 characters come out per round, so the result reaches
        // 22000 characters.
        text += u"a \u00FC\U0001F600";
        expected += "a%20%C3%BC%F0%9F%98%80";
    }
    EXPECT_EQ(encode(OUString(std::u16string_view(text))).toUtf8(), expected);
}

TEST(UriEncode, GivesBackTheTextItselfWhenNothingNeedsEscaping) {
    const OUString text("Nothing-to_escape.here");
    // These are char16_t pointers, so the comparison is of addresses: an equal text in a new
    // buffer would fail.
    EXPECT_EQ(encode(text).getStr(), text.getStr()) << "the text should be shared, not copied";
}

} // namespace
