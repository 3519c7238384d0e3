// SPDX-License-Identifier: Apache-2.0
#include "SelectionFixture.hxx"

#include <vost/text/XWordCursor.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace selection_tests;

namespace {

// In `marked` and `expectedRange` a "|" stands for a cursor and "[...]" for a selected stretch.
struct WordCase {
    const char* name;
    /// The document with its cursor or selection marked.
    const char* marked;
    // Chosen per case because word boundaries depend on the language of the text.
    const char* locale;
    // Empty when no word is to be found; the returned range is then still the cursor's own
    // position.
    const char* expectedText;
    /// The stretch the returned range covers, marked in the same text.
    const char* expectedRange;
};

// Prints the short name in gtest's output, which keeps marks, line breaks and non-ASCII text out
// of it.
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class WordUnderCursorTest : public SelectionFixture, public ::testing::TestWithParam<WordCase> {};

TEST_P(WordUnderCursorTest, FindsTheTextAndItsRange) {
    const WordCase& c = GetParam();
    openMarked(c.marked, c.locale);
    // Selection and content are noted before the call, because the search moves a cursor through
    // the document. Comparing them afterwards shows that it moved one of its own and changed
    // nothing the user sees.
    const auto selectionBefore = window.view->selectedSpans();
    const OUString contentBefore = window.document->body().content();

    EXPECT_EQ(selectedTextOfFrame(), c.expectedText);

    ASSERT_TRUE(selRange.is());
    // Compares positions, not text, so the right word at the wrong place fails, and so does an
    // empty range that has moved away from the cursor.
    EXPECT_EQ(selRangeSpan(), parseMarkedText(c.expectedRange).span);
    // The clipboard-style request is the last resort: one request when neither the selection nor a
    // word gave text, and none otherwise.
    EXPECT_EQ(plainTextRequests(), std::string(c.expectedText).empty() ? 1u : 0u)
        << "only a selection without text is asked for as plain text";
    EXPECT_EQ(window.view->selectedSpans(), selectionBefore) << "the visible selection stays";
    EXPECT_TRUE(window.document->body().content() == contentBefore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(English, WordUnderCursorTest, ::testing::Values(
    WordCase{"InsideAWord", "hel|lo world", "en_US", "hello", "[hello] world"},
    WordCase{"AtTheStartOfTheParagraph", "|hello world", "en_US", "hello", "[hello] world"},
    WordCase{"BeforeAWordAfterASpace", "say |hello", "en_US", "hello", "say [hello]"},
    WordCase{"BehindAWordBeforeASpace", "hello| world", "en_US", "", "hello| world"},
    WordCase{"BehindAWordAtTheParagraphEnd", "hello|\nworld", "en_US", "", "hello|\nworld"},
    WordCase{"AtTheStartOfTheSecondParagraph", "first\n|second", "en_US", "second", "first\n[second]"},
    WordCase{"BetweenTwoSpaces", "one | two", "en_US", "", "one | two"},
    WordCase{"AfterATab", "one\t|two", "en_US", "two", "one\t[two]"},
    WordCase{"AfterAnOpeningParenthesis", "(|hello)", "en_US", "hello", "([hello])"},
    WordCase{"AfterAnExclamationMark", "end!|next", "en_US", "next", "end![next]"},
    WordCase{"BehindAFullStop", "hello.| world", "en_US", "", "hello.| world"},
    WordCase{"InAContraction", "it's do|n't", "en_US", "don't", "it's [don't]"},
    WordCase{"InANumber", "call 55|51234", "en_US", "5551234", "call [5551234]"},
    WordCase{"TwoSelectedWords", "say [hello world] now", "en_US", "hello world", "say [hello world] now"},
    WordCase{"AcrossParagraphs", "say [hello\nworld] now", "en_US", "hello\nworld", "say [hello\nworld] now"}));

// In "Grü|ße" both neighbours of the cursor lie outside ASCII, so a character test limited to
// ASCII would miss the word. "Köln|, Bonn" shows that a cursor behind a word takes nothing when a
// comma follows, just as with a space.
INSTANTIATE_TEST_SUITE_P(German, WordUnderCursorTest, ::testing::Values(
    WordCase{"WithUmlautAndSharpS", "Grü|ße aus Köln", "de_DE", "Grüße", "[Grüße] aus Köln"},
    WordCase{"Compound", "die Straßen|bahn fährt", "de_DE", "Straßenbahn", "die [Straßenbahn] fährt"},
    WordCase{"BeforeAnUmlaut", "sehr |Übermäßig", "de_DE", "Übermäßig", "sehr [Übermäßig]"},
    WordCase{"BehindAWordBeforeAComma", "Köln|, Bonn", "de_DE", "", "Köln|, Bonn"}));

// A hyphen separates words here: "êtes-vous" gives "êtes" or "vous" depending on the side the
// cursor is on. The bytes CC 81 are the combining acute accent U+0301, and the word is expected
// back in that same decomposed form, not composed.
INSTANTIATE_TEST_SUITE_P(French, WordUnderCursorTest, ::testing::Values(
    WordCase{"WithAccents", "café crè|me brûlée", "fr_FR", "crème", "café [crème] brûlée"},
    WordCase{"BeforeAHyphen", "où êt|es-vous", "fr_FR", "êtes", "où [êtes]-vous"},
    WordCase{"AfterAHyphen", "où êtes-|vous", "fr_FR", "vous", "où êtes-[vous]"},
    // "é" written as "e" and a combining accent: one character, so the cursor behind it is
    // behind the word.
    WordCase{"DecomposedAccentInside", "un cafe\xCC\x81| noir", "fr_FR", "", "un cafe\xCC\x81| noir"},
    WordCase{"DecomposedAccentWord", "un ca|fe\xCC\x81 noir", "fr_FR", "cafe\xCC\x81", "un [cafe\xCC\x81] noir"}));

// There are no spaces to go by, so the boundaries come from the locale's word division: "東|京都に"
// gives "東京" without the following "都". A cursor exactly on such a boundary takes neither word.
INSTANTIATE_TEST_SUITE_P(Japanese, WordUnderCursorTest, ::testing::Values(
    WordCase{"PlaceName", "東|京都に住んでいます", "ja_JP", "東京", "[東京]都に住んでいます"},
    WordCase{"WordInASentence", "私は寿|司が好きです", "ja_JP", "寿司", "私は[寿司]が好きです"},
    WordCase{"BetweenTwoWordsTakesNone", "東京|都に住んでいます", "ja_JP", "", "東京|都に住んでいます"}));
// clang-format on

/// Whether GetSelectedText treated the character next to the cursor as part of a word: then
/// it went on to look for the word with a word cursor, which becomes the returned range; else
/// it stopped and left the range the selection's own.
struct CharacterCase {
    const char* name;
    const char* marked;
    // True also for punctuation such as "(", although no text comes of it: the character starts
    // the search, which then finds no word.
    bool countsAsWordCharacter;
};

void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

class WordCharacterTest : public SelectionFixture,
                          public ::testing::TestWithParam<CharacterCase> {};

// The text is empty in every case, so it cannot tell the two outcomes apart; only the kind of
// object left in `selRange` can.
TEST_P(WordCharacterTest, DecidesWhetherToLookForAWord) {
    const CharacterCase& c = GetParam();
    openMarked(c.marked);
    EXPECT_EQ(selectedTextOfFrame(), "");
    // UNO_QUERY gives an empty reference when the object lacks the interface, so this is true only
    // if the range is the word cursor.
    EXPECT_EQ(Reference<XWordCursor>(selRange, UNO_QUERY).is(), c.countsAsWordCharacter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AfterASpace, WordCharacterTest, ::testing::Values(
    CharacterCase{"OpeningParenthesis", "a |( b", true},
    CharacterCase{"FullStop", "a |. b", true},
    CharacterCase{"Space", "a |  b", false},
    CharacterCase{"Tab", "a |\tb", false},
    CharacterCase{"LineFeed", "a |\nb", false},
    CharacterCase{"CarriageReturn", "a |\rb", false},
    CharacterCase{"EndOfText", "a |", false}));

// The counterpart to the cases after a space: here a space follows the cursor, so the character on
// its left decides. In "a )| b" the parenthesis is enough to start the search, while a tab, or
// nothing at all at the start of the text, is not.
INSTANTIATE_TEST_SUITE_P(BeforeASpace, WordCharacterTest, ::testing::Values(
    CharacterCase{"ClosingParenthesis", "a )| b", true},
    CharacterCase{"Tab", "a \t| b", false},
    CharacterCase{"StartOfText", "| b", false}));
// clang-format on

} // namespace
