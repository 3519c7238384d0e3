/*
 * Tests the UTF-16 string class OUString, its hash, and OUStringBuffer, which builds strings
 * piecewise. Positions and lengths are counted in UTF-16 units, not characters or bytes, and
 * malformed text is replaced in conversion rather than rejected.
 */
#include <vost/OUString.hxx>
#include <vost/OUStringBuffer.hxx>

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

using namespace vost;

namespace {

TEST(OUString, comparesExactlyOrIgnoringAsciiCase) {
    EXPECT_TRUE(OUString("SearchWeb") == OUString("SearchWeb"));
    EXPECT_FALSE(OUString("SearchWeb") == OUString("searchweb"));
    EXPECT_TRUE(OUString("SearchWeb").equalsIgnoreAsciiCase(OUString("sEARCHwEB")));
    // Only ASCII letters fold: a non-ASCII letter and its capital stay different.
    EXPECT_FALSE(
        OUString::fromUtf8("\xC3\xBC").equalsIgnoreAsciiCase(OUString::fromUtf8("\xC3\x9C")));
    EXPECT_FALSE(OUString("abc").equalsIgnoreAsciiCase(OUString("abcd")));
    EXPECT_LT(OUString("a").compareTo(OUString("b")), 0);
}

TEST(OUString, hashesEqualStringsEquallyForHashMaps) {
    std::unordered_map<OUString, int, OUStringHash> map;
    map[OUString("SearchText")] = 1;
    // Stored through fromUtf8 but looked up below through the literal constructor: the hash must
    // depend on content alone, not on how the string was made.
    map[OUString::fromUtf8("SearchLogo")] = 2;
    EXPECT_EQ(map.at(OUString("SearchText")), 1);
    EXPECT_EQ(map.at(OUString("SearchLogo")), 2);
    EXPECT_EQ(map.count(OUString("searchtext")), 0u);
}

TEST(OUString, searchesAndSplices) {
    const OUString s("x?q=$(2)&hl=$(1)&q2=$(2)");
    EXPECT_EQ(s.indexOf(OUString("$(2)")), 4);
    // Starting at 5 skips the match at 4. The result, 20, is still counted from the start of the
    // string, not from the search position.
    EXPECT_EQ(s.indexOf(OUString("$(2)"), 5), 20);
    EXPECT_EQ(s.indexOf(OUString("$(9)")), -1);
    EXPECT_EQ(s.indexOf(u'&'), 8);
    EXPECT_EQ(s.replaceAt(4, 4, OUString("a%20b")), OUString("x?q=a%20b&hl=$(1)&q2=$(2)"));
    // Replacing zero characters is a plain insertion, so the length grows by one.
    EXPECT_EQ(s.replaceAt(0, 0, OUString(">")).getLength(), s.getLength() + 1);
    EXPECT_EQ(s.copy(12, 4), OUString("$(1)"));
    EXPECT_EQ(OUString("ab") + OUString("cd"), OUString("abcd"));
    EXPECT_TRUE(s.startsWith(OUString("x?q")));
    EXPECT_TRUE(s.endsWith(OUString("$(2)")));
}

TEST(OUString, convertsUtf8BothWays) {
    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows; the b further down is split off for the same reason.
    const std::string utf8 = "Gr\xC3\xBC\xC3\x9F"
                             "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
    const OUString s = OUString::fromUtf8(utf8);
    EXPECT_EQ(s.getLength(), 5 + 1 + 2 + 1 + 2) << "the emoji takes a surrogate pair";
    EXPECT_EQ(s.toUtf8(), utf8);

    // An unpaired surrogate has no UTF-8 form; it becomes U+FFFD rather than invalid bytes.
    const char16_t lone[] = {u'a', 0xD800, u'b'};
    // The length is passed because the array has no terminating zero.
    EXPECT_EQ(OUString(lone, 3).toUtf8(), "a\xEF\xBF\xBD"
                                          "b");
    // Bytes that are not UTF-8 arrive as U+FFFD.
    EXPECT_EQ(OUString::fromUtf8("a\xFF").toUtf8(), "a\xEF\xBF\xBD");
}

TEST(OUStringBuffer, buildsAStringAndEmptiesOnHandOver) {
    OUStringBuffer buffer(256);
    // The requested capacity is a lower bound, so a larger one passes too.
    EXPECT_GE(buffer.getCapacity(), 256);
    buffer.append(OUString("vnd.My.impl.NewDocListener"))
        .appendAscii("/KIV/SERVICES/")
        .append(u'x');
    buffer.insert(0, OUString(">"));
    EXPECT_EQ(buffer.makeStringAndClear(), OUString(">vnd.My.impl.NewDocListener/KIV/SERVICES/x"));
    EXPECT_EQ(buffer.getLength(), 0);
}

} // namespace
