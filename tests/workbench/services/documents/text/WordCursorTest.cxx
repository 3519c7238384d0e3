// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <vost/text/XWordCursor.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using testing_support::openText;
using testing_support::u8;

namespace {

// Checks the document's word cursors: where they find words in several languages, how they step
// over characters, and that they leave the view's selection alone. cursorAt opens a new window for
// the text and walks a cursor to the wanted place, and spanOf turns a cursor back into positions
// in the body. Each call of cursorAt replaces the window, so spanOf fits only cursors from the
// latest call. The table tests cover word boundaries, the others stepping, expanding and edits.
class CursorFixture {
protected:
    /// A word cursor collapsed at `nPosition` in a document holding `text`.
    Reference<XWordCursor> cursorAt(const std::string& text, std::int32_t nPosition,
                                    const std::string& locale = "en_US") {
        window = openText(host.host(), {text}, {locale, true});
        Reference<XText> xText = window.document->getText();
        Reference<XWordCursor> xCursor(xText->createTextCursorByRange(Reference<XTextRange>(xText)),
                                       UNO_QUERY);
        EXPECT_TRUE(xCursor.is());
        xCursor->collapseToStart();
        // goRight counts whole characters, while callers pass a position in code units. The two
        // agree only when no combining mark or surrogate pair stands before the place.
        xCursor->goRight(static_cast<std::int16_t>(nPosition), false);
        return xCursor;
    }
    TextSpan spanOf(const Reference<XWordCursor>& xCursor) {
        // The result is dereferenced unchecked, so the cursor must belong to the current window's
        // document.
        return *window.document->body().spanOf(Reference<XTextRange>(xCursor));
    }

    testing_support::TestHost host;
    TextWindow window;
};

struct WordBoundaryCase {
    const char* text;
    const char* locale;
    /// The cursor's place, as the text before it.
    const char* before;
    bool isStartOfWord;
    bool isEndOfWord;
    /// What gotoStartOfWord(false) then gotoEndOfWord(true) select; nullptr when the cursor
    /// is in no word (both then return false and the cursor stays).
    const char* word;
};

// GoogleTest calls this to show a failing row, for example 'hel' in 'hello world', in place of its
// raw bytes.
void PrintTo(const WordBoundaryCase& c, std::ostream* os) {
    *os << "'" << c.before << "' in '" << c.text << "'";
}

class WordBoundaryTest : public CursorFixture, public ::testing::TestWithParam<WordBoundaryCase> {};

// Where one word ends and the next begins at the same place, the one that begins is taken: after
// "私は寿司" both questions are answered with true, and the word is "が". At "hello" followed by a
// space no word begins, so the one that ends there is taken.
TEST_P(WordBoundaryTest, KnowsWhereWordsBeginAndEnd) {
    const WordBoundaryCase& c = GetParam();
    // Measured on the converted string, not on the UTF-8 bytes: "Grü" is four bytes but position
    // 3.
    const std::int32_t nPosition = u8(c.before).getLength();
    Reference<XWordCursor> xCursor = cursorAt(c.text, nPosition, c.locale);
    EXPECT_EQ(xCursor->isStartOfWord(), c.isStartOfWord);
    EXPECT_EQ(xCursor->isEndOfWord(), c.isEndOfWord);

    // Moving without expanding sets the anchor at the word's start, so the expanding move after it
    // selects exactly the word. From "hel" the cursor goes to 0, then selects [0, 5).
    const bool bStart = xCursor->gotoStartOfWord(false);
    const bool bEnd = xCursor->gotoEndOfWord(true);
    EXPECT_EQ(bStart, c.word != nullptr);
    EXPECT_EQ(bEnd, c.word != nullptr);
    if (c.word) {
        EXPECT_EQ(xCursor->getString().toUtf8(), c.word);
    } else {
        // The second call expands, so a cursor in no word could end up with a selection; it must
        // stay collapsed where it was.
        EXPECT_TRUE(xCursor->isCollapsed());
        EXPECT_EQ(spanOf(xCursor), (TextSpan{nPosition, nPosition}));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, WordBoundaryTest, ::testing::Values(
    WordBoundaryCase{"hello world", "en_US", "", true, false, "hello"},
    WordBoundaryCase{"hello world", "en_US", "hel", false, false, "hello"},
    WordBoundaryCase{"hello world", "en_US", "hello", false, true, "hello"},
    WordBoundaryCase{"hello world", "en_US", "hello ", true, false, "world"},
    WordBoundaryCase{"hello world", "en_US", "hello world", false, true, "world"},
    WordBoundaryCase{"a  b", "en_US", "a ", false, false, nullptr},
    WordBoundaryCase{"(x) y", "en_US", "(x)", false, false, nullptr},
    WordBoundaryCase{"one\ntwo", "en_US", "one", false, true, "one"},
    WordBoundaryCase{"one\ntwo", "en_US", "one\n", true, false, "two"},
    WordBoundaryCase{"one\n\ntwo", "en_US", "one\n", false, false, nullptr},
    WordBoundaryCase{"don't stop", "en_US", "do", false, false, "don't"},
    WordBoundaryCase{"Grüße, Welt", "de_DE", "Grü", false, false, "Grüße"},
    WordBoundaryCase{"Grüße, Welt", "de_DE", "Grüße", false, true, "Grüße"},
    WordBoundaryCase{"Grüße, Welt", "de_DE", "Grüße,", false, false, nullptr},
    WordBoundaryCase{"êtes-vous", "fr_FR", "êtes-", true, false, "vous"},
    WordBoundaryCase{"私は寿司が好き", "ja_JP", "私は寿", false, false, "寿司"},
    WordBoundaryCase{"私は寿司が好き", "ja_JP", "私は寿司", true, true, "が"}));
// clang-format on

class CharacterStepTest : public CursorFixture, public ::testing::Test {};

TEST_F(CharacterStepTest, StepsOverWholeCharacters) {
    // "e" with a combining accent, then a thumbs-up (a surrogate pair).
    Reference<XWordCursor> xCursor = cursorAt("e\xCC\x81\xF0\x9F\x91\x8D!", 0);
    EXPECT_TRUE(xCursor->goRight(1, true));
    EXPECT_EQ(xCursor->getString().toUtf8(), "e\xCC\x81");
    xCursor->collapseToEnd();
    EXPECT_TRUE(xCursor->goRight(1, true));
    EXPECT_EQ(xCursor->getString().toUtf8(), "\xF0\x9F\x91\x8D");
    xCursor->collapseToEnd();
    // The accented letter and the emoji take two code units each, so two steps left lead from 4 to
    // 0.
    EXPECT_TRUE(xCursor->goLeft(2, false));
    EXPECT_EQ(spanOf(xCursor), (TextSpan{0, 0}));
}

TEST_F(CharacterStepTest, StopsAtTheEndsOfTheText) {
    Reference<XWordCursor> xCursor = cursorAt("ab", 0);
    EXPECT_FALSE(xCursor->goLeft(1, true));
    EXPECT_EQ(xCursor->getString().toUtf8(), "") << "nothing before the start";
    // False means that not all five steps could be made; the cursor still goes as far as it can
    // and selects both letters.
    EXPECT_FALSE(xCursor->goRight(5, true));
    EXPECT_EQ(xCursor->getString().toUtf8(), "ab");
    xCursor->collapseToStart();
    EXPECT_EQ(spanOf(xCursor), (TextSpan{0, 0}));
}

TEST_F(CharacterStepTest, ExpandingKeepsTheAnchorAndMovingWithoutCollapses) {
    Reference<XWordCursor> xCursor = cursorAt("hello world", 3);
    // The anchor stays at 3 and the moving end goes to 1. The next step, without expanding, starts
    // from that moving end and not from the anchor, and so gives 2.
    xCursor->goLeft(2, true);
    EXPECT_EQ(spanOf(xCursor), (TextSpan{1, 3}));
    xCursor->goRight(1, false);
    EXPECT_EQ(spanOf(xCursor), (TextSpan{2, 2}));
}

TEST_F(CharacterStepTest, CursorsDoNotMoveTheVisibleSelection) {
    Reference<XWordCursor> xCursor = cursorAt("hello world", 2);
    window.view->selectRange(6, 11);
    // The cursor covers [2, 5), collapses to 5 and then covers [5, 8), overlapping the view's
    // selection without changing it.
    xCursor->gotoEndOfWord(true);
    xCursor->collapseToEnd();
    xCursor->goRight(3, true);
    EXPECT_EQ(window.view->selectedSpans(), (std::vector<TextSpan>{{6, 11}}));
}

TEST_F(CharacterStepTest, WordBoundariesFollowEdits) {
    Reference<XWordCursor> xCursor = cursorAt("hello world", 0);
    xCursor->goRight(5, true);
    // The text becomes "hi there world" and the cursor spans the new words, so its end is 8 and
    // the word there starts at 3.
    xCursor->setString(u8("hi there"));
    xCursor->collapseToEnd();
    EXPECT_TRUE(xCursor->isEndOfWord());
    xCursor->gotoStartOfWord(true);
    EXPECT_EQ(xCursor->getString().toUtf8(), "there");
}

} // namespace
