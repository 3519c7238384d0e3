// SPDX-License-Identifier: Apache-2.0
#include <vost/OUString.hxx>
#include <vost/OUStringBuffer.hxx>
#include <vost/SurrogatePairs.hxx>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_map>

using namespace vost;

namespace {

// Pins down the values that the string, its buffer and the surrogate helpers give for literal
// input: comparison, hashing, searching, cutting, UTF-8 conversion and building. Lengths and
// indexes count UTF-16 units, so a character past U+FFFF counts as two. The tests share no state;
// the larger ones walk a table of cases, and some add a label or position to the failure message.
TEST(OUString, comparesExactlyOrIgnoringAsciiCase) {
    EXPECT_TRUE(OUString("SearchWeb") == OUString("SearchWeb"));
    EXPECT_FALSE(OUString("SearchWeb") == OUString("searchweb"));
    EXPECT_TRUE(OUString("SearchWeb").equalsIgnoreAsciiCase(OUString("sEARCHwEB")));
    // Only ASCII letters fold: a non-ASCII letter and its capital stay different.
    EXPECT_FALSE(
        OUString::fromUtf8("\xC3\xBC").equalsIgnoreAsciiCase(OUString::fromUtf8("\xC3\x9C")));
    // A matching beginning is not enough; the lengths must agree too.
    EXPECT_FALSE(OUString("abc").equalsIgnoreAsciiCase(OUString("abcd")));
    EXPECT_LT(OUString("a").compareTo(OUString("b")), 0);
}

TEST(OUString, hashesEqualStringsEquallyForHashMaps) {
    std::unordered_map<OUString, int, OUStringHash> map;
    map[OUString("SearchText")] = 1;
    // This key is made by fromUtf8 but looked up below through a key made from a literal, so the
    // hash must depend on the text and not on how or where it was built.
    map[OUString::fromUtf8("SearchLogo")] = 2;
    EXPECT_EQ(map.at(OUString("SearchText")), 1);
    EXPECT_EQ(map.at(OUString("SearchLogo")), 2);
    EXPECT_EQ(map.count(OUString("searchtext")), 0u);
}

TEST(OUString, searchesAndSplices) {
    const OUString s("x?q=$(2)&hl=$(1)&q2=$(2)");
    EXPECT_EQ(s.indexOf(OUString("$(2)")), 4);
    // The search starts at 5, past the match at 4, yet the result 20 still counts from the start
    // of the string.
    EXPECT_EQ(s.indexOf(OUString("$(2)"), 5), 20);
    EXPECT_EQ(s.indexOf(OUString("$(9)")), -1);
    EXPECT_EQ(s.indexOf(u'&'), 8);
    // Four units give way to five, so the text after them moves up by one. The string s itself
    // stays as it was, and the checks below rely on that.
    EXPECT_EQ(s.replaceAt(4, 4, OUString("a%20b")), OUString("x?q=a%20b&hl=$(1)&q2=$(2)"));
    // A count of zero removes nothing, which turns the replacement into an insertion.
    EXPECT_EQ(s.replaceAt(0, 0, OUString(">")).getLength(), s.getLength() + 1);
    EXPECT_EQ(s.copy(12, 4), OUString("$(1)"));
    EXPECT_EQ(OUString("ab") + OUString("cd"), OUString("abcd"));
    EXPECT_TRUE(s.startsWith(OUString("x?q")));
    EXPECT_TRUE(s.endsWith(OUString("$(2)")));
}

TEST(OUString, aPartThatIsTheWholeStringSharesItsBufferAndOthersAreTheirOwn) {
    const OUString s("vnd.qir.search:SearchBox");
    // The range from -3 to 97 is cut to the 24 units that exist, which is the whole string again,
    // so it too must share the buffer.
    for (const OUString& rWhole : {s.copy(0), s.copy(0, s.getLength()), s.copy(-3, 100)}) {
        EXPECT_EQ(rWhole, s);
        EXPECT_EQ(rWhole.getStr(), s.getStr());
    }
    // A length that runs past the end is cut, so copy(1, 200) gives the remaining 23 units. A
    // start past the end, as in copy(40), gives an empty string.
    const struct {
        OUString part;
        const char* expected;
    } parts[] = {{s.copy(15), "SearchBox"},
                 {s.copy(0, 15), "vnd.qir.search:"},
                 {s.copy(1, 200), "nd.qir.search:SearchBox"},
                 {s.copy(0, 0), ""},
                 {s.copy(40), ""}};
    for (const auto& [rPart, pExpected] : parts) {
        EXPECT_EQ(rPart, OUString::fromUtf8(pExpected));
        // This matters most for the parts that start at 0: they alone would show the same address
        // if a part merely pointed into the old buffer.
        EXPECT_NE(rPart.getStr(), s.getStr());
    }
}

TEST(OUString, convertsUtf8BothWays) {
    // The literal is split before the letter e because a hex escape takes every hex digit that
    // follows and would swallow it.
    const std::string utf8 = "Gr\xC3\xBC\xC3\x9F"
                             "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
    const OUString s = OUString::fromUtf8(utf8);
    EXPECT_EQ(s.getLength(), 5 + 1 + 2 + 1 + 2) << "the emoji takes a surrogate pair";
    EXPECT_EQ(s.toUtf8(), utf8);

    // An unpaired surrogate has no UTF-8 form; it becomes U+FFFD rather than invalid bytes.
    const char16_t lone[] = {u'a', 0xD800, u'b'};
    // The length is passed because the array has no closing zero. The expected literal is split
    // since b is a hex digit too.
    EXPECT_EQ(OUString(lone, 3).toUtf8(), "a\xEF\xBF\xBD"
                                          "b");
    // Bytes that are not UTF-8 arrive as U+FFFD.
    EXPECT_EQ(OUString::fromUtf8("a\xFF").toUtf8(), "a\xEF\xBF\xBD");
}

struct Utf8Case {
    const char* what;
    // Built from a plain literal, the view ends at the first zero byte. A case that contains one
    // would need an explicit length.
    std::string_view bytes;
    std::u16string_view decoded;
};

// Each stretch of bad bytes that could not begin a well-formed sequence any longer becomes one
// U+FFFD, so a forbidden character can never be smuggled in through another spelling of it.
constexpr Utf8Case UTF8_CASES[] = {
    {"overlong '/'", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"overlong U+0000", "\xC0\x80", u"\uFFFD\uFFFD"},
    {"overlong '/' in three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
    {"overlong '/' in four bytes", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"overlong U+07FF", "\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},
    {"overlong U+FFFF", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"surrogate U+D800", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"surrogate U+DFFF", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
    {"U+110000", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"F5 lead", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"FF", "a\xFF", u"a\uFFFD"},
    {"a stray continuation byte", "\x80", u"\uFFFD"},
    {"cut short by an ASCII byte",
     "\xE2\x82"
     "A",
     u"\uFFFDA"},
    {"cut short by the end", "x\xF0\x9F\x98", u"x\uFFFD"},
    {"U+0080", "\xC2\x80", u"\u0080"},
    {"U+07FF", "\xDF\xBF", u"\u07FF"},
    {"U+0800", "\xE0\xA0\x80", u"\u0800"},
    {"U+D7FF", "\xED\x9F\xBF", u"\uD7FF"},
    {"U+E000", "\xEE\x80\x80", u"\uE000"},
    {"U+FFFF", "\xEF\xBF\xBF", u"\uFFFF"},
    {"U+10000", "\xF0\x90\x80\x80", u"\U00010000"},
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    // The Unicode standard's examples of substituting maximal subparts.
    {"mixed", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    {"non-shortest forms", "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41",
     u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
    {"surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41",
     u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
    {"other ill-formed bytes", "\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42",
     u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA\uFFFD\uFFFDB"},
    {"truncated sequences", "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41", u"\uFFFD\uFFFD\uFFFD\uFFFDA"},
};

// How many replacements appear depends on how far a bad sequence could still have become valid. F1
// 80 80 is a good beginning, so its three bytes give one U+FFFD when E1 follows. F0 must be
// followed by 90 to BF, so in F0 80 80 AF the lead already fails alone and each of the four bytes
// gives its own.
TEST(OUString, decodesUtf8ByTheUnicodeRulesWithOneReplacementPerMaximalSubpart) {
    for (const Utf8Case& c : UTF8_CASES)
        EXPECT_TRUE(OUString::fromUtf8(c.bytes).view() == c.decoded) << c.what;
}

TEST(SurrogatePairs, findsWholePairsOnly) {
    struct Case {
        // Hex escapes spell the lone surrogates, and the character after one must not be a hex
        // digit, or it would join the escape; z is not.
        std::u16string_view text;
        std::size_t nIndex;
        bool bPair;
    };
    // U+1F600 is D83D DE00.
    const Case cases[] = {
        {u"\xD83D\xDE00", 0, true},
        {u"a\xD83D\xDE00", 1, true},
        {u"\xD83D\xDE00", 1, false},
        {u"\xDE00\xD83D", 0, false},
        {u"\xD83D", 0, false},
        {u"\xD83Dz", 0, false},
        {u"\xD83D\xD83D\xDE00", 0, false},
        {u"\xD83D\xD83D\xDE00", 1, true},
        {u"ab", 0, false},
        {u"", 0, false},
    };
    // Only a high surrogate at nIndex with a low one directly after it counts. Index 1 of D83D
    // DE00 is already the low half, and index 0 of an empty text must give false without a read
    // past the end.
    for (const Case& c : cases)
        EXPECT_EQ(startsSurrogatePair(c.text, c.nIndex), c.bPair)
            << "at " << c.nIndex << " of " << c.text.size() << " units";
}

TEST(SurrogatePairs, splitsAndJoinsTheCodePointsPastTheBasicPlane) {
    struct Case {
        char32_t codePoint;
        char16_t high;
        char16_t low;
    };
    // The first and last code points past the basic plane give the corner values of both halves.
    // For 0x1F600, subtracting 0x10000 leaves 0xF600; its upper ten bits 0x3D added to D800 give
    // D83D, and its lower ten bits 0x200 added to DC00 give DE00.
    const Case cases[] = {
        {0x10000, 0xD800, 0xDC00}, {0x1F600, 0xD83D, 0xDE00}, {0x10FFFF, 0xDBFF, 0xDFFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(highSurrogateOf(c.codePoint), c.high);
        EXPECT_EQ(lowSurrogateOf(c.codePoint), c.low);
        EXPECT_EQ(codePointOfPair(c.high, c.low), c.codePoint);
        EXPECT_TRUE(isHighSurrogate(c.high) && !isLowSurrogate(c.high));
        EXPECT_TRUE(isLowSurrogate(c.low) && !isHighSurrogate(c.low));
    }
    // D7FF and E000 are the direct neighbours of the surrogate range D800 to DFFF, so a bound that
    // is off by one shows here.
    EXPECT_FALSE(isSurrogate(0xD7FF));
    EXPECT_FALSE(isSurrogate(0xE000));
    EXPECT_TRUE(isSurrogate(0xD800) && isSurrogate(0xDFFF));
}

TEST(OUStringBuffer, buildsAStringAndEmptiesOnHandOver) {
    OUStringBuffer buffer(256);
    EXPECT_GE(buffer.getCapacity(), 256);
    buffer.append(OUString("vnd.My.impl.NewDocListener"))
        .appendAscii("/KIV/SERVICES/")
        .append(u'x');
    buffer.insert(0, OUString(">"));
    EXPECT_EQ(buffer.makeStringAndClear(), OUString(">vnd.My.impl.NewDocListener/KIV/SERVICES/x"));
    // The hand-over leaves the buffer with length zero, so a later append would start a new text.
    EXPECT_EQ(buffer.getLength(), 0);
}

} // namespace
