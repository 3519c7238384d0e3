// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/text/XWordCursor.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using testing_support::openText;
using testing_support::u8;

namespace {

// Checks hyperlinks set through the "HyperLinkURL" property of a text cursor. The helpers place a
// cursor over a range, set the property and read the links back from the document's body, so each
// test compares the public way in with the stored spans. Offsets count over the whole text with
// one unit for the break between paragraphs: "one" is [0, 3), "two" [4, 7), "three" [8, 13) and
// "four" [14, 18).
class HyperlinkTest : public ::testing::Test {
protected:
    /// A cursor over [nStart, nEnd) of the window's text.
    Reference<XTextCursor> cursorOver(std::int32_t nStart, std::int32_t nEnd) {
        Reference<XText> xText = window.document->getText();
        Reference<XTextCursor> xCursor =
            xText->createTextCursorByRange(Reference<XTextRange>(xText));
        // The cursor starts out covering the whole text, so it must collapse before its moves can
        // count from offset 0.
        xCursor->collapseToStart();
        // The first move shifts the cursor, the second extends it: for 4 and 7 it goes right by 4,
        // then selects 3. goRight is given a 16-bit count, so offsets must stay within 32,767.
        xCursor->goRight(static_cast<std::int16_t>(nStart), false);
        xCursor->goRight(static_cast<std::int16_t>(nEnd - nStart), true);
        return xCursor;
    }
    void link(std::int32_t nStart, std::int32_t nEnd, const char* url) {
        // Throws when the cursor has no properties, so a link cannot silently go unset.
        Reference<XPropertySet> xProperties(cursorOver(nStart, nEnd), UNO_QUERY_THROW);
        xProperties->setPropertyValue("HyperLinkURL", Any(u8(url)));
    }
    /// The links as "text->url", in text order.
    std::vector<std::string> links() {
        std::vector<std::string> result;
        for (const Hyperlink& rLink : window.document->body().hyperlinks())
            result.push_back(window.document->body().textOf(rLink.span).toUtf8() + "->" +
                             rLink.url.toUtf8());
        return result;
    }

    testing_support::TestHost host;
    // Opened in host, so it must be declared after it: members are initialised in order of
    // declaration.
    TextWindow window = openText(host.host(), {"one two three", "four"});
};

TEST_F(HyperlinkTest, SettingTheUrlLinksExactlyTheCursorsRange) {
    link(4, 7, "https://example.org/two");
    EXPECT_EQ(links(), (std::vector<std::string>{"two->https://example.org/two"}));
    EXPECT_EQ(window.document->body().hyperlinks()[0].span, (TextSpan{4, 7}));
    Reference<XPropertySet> xProperties(cursorOver(4, 7), UNO_QUERY);
    EXPECT_EQ(xProperties->getPropertyValue("HyperLinkURL").get<OUString>().toUtf8(),
              "https://example.org/two");
    // This range takes in the unlinked space at offset 3, and a range that is linked in part
    // reports no URL.
    Reference<XPropertySet> xWider(cursorOver(3, 7), UNO_QUERY);
    EXPECT_TRUE(xWider->getPropertyValue("HyperLinkURL").get<OUString>().isEmpty());
    // Reading the property is not journaled under this name; the single entry is the set made by
    // link.
    EXPECT_EQ(host.context().journal.count("TextCursor.setPropertyValue"), 1u);
}

TEST_F(HyperlinkTest, ANewLinkReplacesWhatItOverlapsAndKeepsTheRest) {
    link(0, 13, "u:all");
    // Cuts the first link in two: [0, 4) and [7, 13) keep "u:all", and [4, 7) gets the new URL.
    link(4, 7, "u:two");
    link(14, 18, "u:four");
    EXPECT_EQ(links(), (std::vector<std::string>{"one ->u:all", "two->u:two", " three->u:all",
                                                 "four->u:four"}));
    link(0, 18, "");
    EXPECT_TRUE(links().empty()) << "an empty URL removes links";
}

TEST_F(HyperlinkTest, LinksAcrossParagraphsAndOnNothing) {
    // The range runs over the break at offset 13 and stays one link, whose text contains the line
    // feed.
    link(8, 18, "u:x");
    EXPECT_EQ(links(), (std::vector<std::string>{"three\nfour->u:x"}));
    link(2, 2, "u:empty");
    EXPECT_EQ(links().size(), 1u) << "a collapsed cursor links nothing";
}

TEST_F(HyperlinkTest, LinksMoveWithEditsAndShrinkWithTheirText) {
    link(8, 13, "u:three");
    Reference<XTextCursor> xCursor = cursorOver(0, 3);
    xCursor->setString(u8("1"));
    EXPECT_EQ(links(), (std::vector<std::string>{"three->u:three"}));
    // Replacing "one" by "1" shortens the text by 2, so [8, 13) moves to [6, 11).
    EXPECT_EQ(window.document->body().hyperlinks()[0].span, (TextSpan{6, 11}));
    // Removing all of a link's text removes the link; no empty span stays behind.
    cursorOver(6, 11)->setString(OUString());
    EXPECT_TRUE(links().empty());
}

TEST_F(HyperlinkTest, WrongPropertiesAreRefused) {
    Reference<XPropertySet> xProperties(cursorOver(0, 3), UNO_QUERY_THROW);
    EXPECT_THROW(xProperties->setPropertyValue("CharWeight", Any(u8("bold"))),
                 IllegalArgumentException);
    // The name is known but the value is no string; the case above has an unknown name.
    EXPECT_THROW(xProperties->setPropertyValue("HyperLinkURL", Any(std::int32_t(1))),
                 IllegalArgumentException);
    EXPECT_THROW(xProperties->getPropertyValue("CharWeight"), IllegalArgumentException);
    EXPECT_TRUE(links().empty());
}

TEST_F(HyperlinkTest, AnArmedFaultLeavesTheTextUnlinked) {
    host.context().faults.arm("TextCursor.setPropertyValue", RuntimeException("read-only"));
    // The fault comes out of setPropertyValue through the helper, before any link is stored.
    EXPECT_THROW(link(0, 3, "u:one"), RuntimeException);
    EXPECT_TRUE(links().empty());
}

TEST_F(HyperlinkTest, SomeTextsHandOutCursorsWithoutProperties) {
    // Replaces the fixture's window, which cursorOver reads. The false makes a text whose cursors
    // lack the property set but still move by words.
    window = openText(host.host(), {"plain"}, {"en_US", false});
    Reference<XTextCursor> xCursor = cursorOver(0, 5);
    EXPECT_FALSE(Reference<XPropertySet>(xCursor, UNO_QUERY).is());
    EXPECT_TRUE(Reference<XWordCursor>(xCursor, UNO_QUERY).is());
}

TEST_F(HyperlinkTest, CursorsAreOnlyMadeForRangesOfTheSameText) {
    // A second text in the same host: sharing the host does not make its ranges acceptable.
    TextWindow other = openText(host.host(), {"other"});
    EXPECT_THROW(window.document->getText()->createTextCursorByRange(
                     Reference<XTextRange>(other.document->getText())),
                 IllegalArgumentException);
    EXPECT_THROW(window.document->getText()->createTextCursorByRange(Reference<XTextRange>()),
                 IllegalArgumentException);
}

} // namespace
