// SPDX-License-Identifier: Apache-2.0
// Word and character boundaries in a text of several paragraphs, before and after edits: at
// every offset they must be what ICU finds when it segments the whole text at once.

#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vost;
using namespace workbench;
using testing_support::openText;
using testing_support::u8;

namespace {

/// What the text's boundaries answer at one offset.
struct Answers {
    // The nearest character boundary before the offset, or 0 when there is none.
    std::int32_t previousCharacter;
    // The nearest character boundary after the offset, or the text's end when there is none.
    std::int32_t nextCharacter;
    bool isStartOfWord;
    bool isEndOfWord;
    // Empty, like endOfWord, when no word contains the offset or ends at it.
    std::optional<std::int32_t> startOfWord;
    std::optional<std::int32_t> endOfWord;
    friend bool operator==(const Answers&, const Answers&) = default;
};

// Has to stand before the next operator, which finds it by ordinary lookup: the argument types
// belong to std, so argument-dependent lookup would not search this namespace.
std::ostream& operator<<(std::ostream& os, const std::optional<std::int32_t>& n) {
    return n ? os << *n : os << "none";
}

std::ostream& operator<<(std::ostream& os, const Answers& a) {
    return os << "{previous " << a.previousCharacter << ", next " << a.nextCharacter
              << ", starts word " << a.isStartOfWord << ", ends word " << a.isEndOfWord
              << ", word from " << a.startOfWord << " to " << a.endOfWord << "}";
}

/// The reference: ICU's iterators run once over the whole text, and each answer looked up by
/// brute force in what they found.
class WholeTextBoundaries {
public:
    WholeTextBoundaries(const OUString& rText, const char* pLocale) {
        // Aliases the characters of rText without copying; the false says that they need not end
        // in a null. The iterators that read it are local, so nothing refers to it after the
        // constructor.
        const icu::UnicodeString text(false, rText.view().data(), rText.getLength());
        std::unique_ptr<icu::BreakIterator> characters =
            iterator(icu::BreakIterator::createCharacterInstance, pLocale, text);
        // first() gives 0 even for an empty text, so there is at least one stop, and at() can rely
        // on back().
        for (std::int32_t n = characters->first(); n != icu::BreakIterator::DONE;
             n = characters->next())
            m_aStops.push_back(n);
        std::unique_ptr<icu::BreakIterator> words =
            iterator(icu::BreakIterator::createWordInstance, pLocale, text);
        // Walks neighbouring segments; -1 is the value of DONE. A rule status below
        // UBRK_WORD_NONE_LIMIT marks spaces and punctuation, which are left out: "alpha beta"
        // gives [0, 5) and [6, 10) without the space between them.
        for (std::int32_t nStart = words->first(), nEnd; (nEnd = words->next()) != -1;
             nStart = nEnd)
            if (words->getRuleStatus() >= UBRK_WORD_NONE_LIMIT)
                m_aWords.push_back({nStart, nEnd});
    }

    Answers at(std::int32_t n) const {
        // Starts with the answers for the edges: 0 as the previous stop, the last stop as the next
        // one, and no word.
        Answers a{0, m_aStops.back(), false, false, std::nullopt, std::nullopt};
        for (std::int32_t nStop : m_aStops) {
            // The stops ascend, so the last one below n wins.
            if (nStop < n)
                a.previousCharacter = nStop;
            // The first stop above n wins, because nextCharacter equals the last stop until it is
            // replaced. With stops 0, 1, 2, 3 and n = 1, stop 2 is taken and stop 3 finds the
            // value already changed.
            if (nStop > n && a.nextCharacter == m_aStops.back())
                a.nextCharacter = nStop;
        }
        const TextSpan* pAround = nullptr;
        for (const TextSpan& rWord : m_aWords) {
            // Accumulated over all words, since one word may end exactly where the next begins.
            a.isStartOfWord |= rWord.start == n;
            a.isEndOfWord |= rWord.end == n;
            // A word containing n beats one that merely ends there. With adjoining words [0, 2)
            // and [2, 3), offset 2 belongs to the second; in "alpha beta", offset 5 falls back on
            // [0, 5).
            if (rWord.start <= n && n < rWord.end)
                pAround = &rWord;
            else if (rWord.end == n && !pAround)
                pAround = &rWord;
        }
        if (pAround) {
            a.startOfWord = pAround->start;
            a.endOfWord = pAround->end;
        }
        return a;
    }

private:
    using Maker = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);
    static std::unique_ptr<icu::BreakIterator> iterator(Maker make, const char* pLocale,
                                                        const icu::UnicodeString& rText) {
        // ICU reports failure through the status rather than by throwing. The factory hands over
        // ownership of the iterator, hence the unique_ptr.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> result(make(icu::Locale(pLocale), status));
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        // The iterator goes on reading the caller's string, which must therefore outlive its use.
        result->setText(rText);
        return result;
    }

    // Ascending, from 0 to the length of the text.
    std::vector<std::int32_t> m_aStops;
    // Ascending and without overlap, as the iterator found them.
    std::vector<TextSpan> m_aWords;
};

// Puts the answers in the order of the fields of Answers; a field added there needs its call here.
Answers answersAt(const TextBoundaries& rBoundaries, std::int32_t n) {
    return {rBoundaries.previousCharacter(n), rBoundaries.nextCharacter(n),
            rBoundaries.isStartOfWord(n),     rBoundaries.isEndOfWord(n),
            rBoundaries.startOfWord(n),       rBoundaries.endOfWord(n)};
}

/// The first `find` in the text becomes `replaceWith` (both UTF-8).
struct Edit {
    const char* find;
    const char* replaceWith;
};

struct EditCase {
    const char* name;
    // A borrowed pointer: the long texts are namespace constants so that their c_str() stays valid
    // while the tests run.
    const char* text;
    const char* locale;
    // Applied one after another, each to the text the previous one left, so an edit's search
    // string may come from an earlier replacement.
    std::vector<Edit> edits;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

/// Opens `text` and asks for everything at every offset, so every paragraph is known.
class BoundariesFixture {
protected:
    void open(const char* pText, const char* pLocale) {
        window = openText(host.host(), {pText}, {pLocale, true});
        // The answers are thrown away; asking is what makes the boundaries segment the paragraphs.
        askEverywhere();
    }
    void askEverywhere() {
        const TextBody& rBody = window.document->body();
        // Includes the end of the text, which is a valid offset too.
        for (std::int32_t n = 0; n <= rBody.length(); ++n)
            answersAt(rBody.boundaries(), n);
    }
    void apply(const Edit& rEdit) {
        TextBody& rBody = window.document->body();
        // Offsets count UTF-16 code units, so the length below is taken from the converted string
        // and not from the UTF-8 bytes. Replacing "beta\ngamma" in "alpha beta\ngamma delta"
        // starts at 6 and covers {6, 16}.
        const std::int32_t nStart = rBody.content().indexOf(u8(rEdit.find));
        // Stops a case whose search string is not in the text before it can replace a range
        // starting at -1.
        ASSERT_GE(nStart, 0) << rEdit.find;
        rBody.replace({nStart, nStart + u8(rEdit.find).getLength()}, u8(rEdit.replaceWith));
    }

    testing_support::TestHost host;
    TextWindow window;
};

// BoundariesFixture has no gtest base, so this suite and SegmentingAgainTest can each add
// TestWithParam with a parameter type of their own.
class TextBoundariesTest : public BoundariesFixture, public ::testing::TestWithParam<EditCase> {
protected:
    /// Asks for everything at every offset (so every paragraph's boundaries are known before
    /// the next edit) and compares it with the reference.
    void expectTheWholeTextsBoundaries() {
        const TextBody& rBody = window.document->body();
        // Built anew from the current content at each call, so the reference carries nothing over
        // from before an edit.
        const WholeTextBoundaries reference(rBody.content(), GetParam().locale);
        // Stops at the first offset that differs; otherwise one wrong boundary in a long text
        // would flood the output.
        for (std::int32_t n = 0; n <= rBody.length(); ++n)
            ASSERT_EQ(answersAt(rBody.boundaries(), n), reference.at(n))
                << "at " << n << " in '" << rBody.content().toUtf8() << "'";
    }
};

TEST_P(TextBoundariesTest, AreThoseOfTheWholeTextAfterEachEdit) {
    const EditCase& c = GetParam();
    open(c.text, c.locale);
    expectTheWholeTextsBoundaries();
    for (const Edit& rEdit : c.edits) {
        // Names the edit in any failure below, since the helper's own messages show the text but
        // not how it came about.
        SCOPED_TRACE(std::string("after '") + rEdit.find + "' became '" + rEdit.replaceWith + "'");
        apply(rEdit);
        expectTheWholeTextsBoundaries();
    }
}

/// `rPiece` repeated until the whole is longer than a paragraph the boundaries segment whole
/// (2,048 code units), so that they ask ICU around each offset instead.
std::string longerThanSegmented(const std::string& rPiece) {
    std::string aText;
    // Measured in code units after conversion, because bytes would overstate the length of
    // Japanese text. The result has at least 2,101 units, clear of the limit.
    while (u8(aText).getLength() <= 2100)
        aText += rPiece;
    return aText;
}

// Mixes characters of several code units with punctuation inside words and numbers, so that
// boundaries looked up around an offset meet cases that depend on their neighbours.
const std::string LONG_ENGLISH =
    longerThanSegmented("Words, cafe\xCC\x81 and \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD more; it's 3.5 ");
// A short paragraph between two long ones, so both ways of segmenting meet at the breaks.
const std::string LONG_PARAGRAPHS = LONG_ENGLISH + "\nshort one\n" + LONG_ENGLISH;
// Written without spaces, so ICU has to find the words by dictionary rather than at blanks.
const std::string LONG_JAPANESE = longerThanSegmented("私は寿司が好きです。") + "\n東京";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, TextBoundariesTest, ::testing::Values(
    EditCase{"LongParagraphs", LONG_PARAGRAPHS.c_str(), "en_US", {
        {"\nshort one\n", " short one "}, {"more; it's", "more;\nit's"}, {"\n", "\n\n"}}},
    EditCase{"LongJapanese", LONG_JAPANESE.c_str(), "ja_JP", {{"\n東京", "東京"}}},
    EditCase{"JoinAndSplitParagraphs", "alpha beta\ngamma delta\nepsilon", "en_US", {
        {"beta\ngamma", "beta gamma"}, {"\n", "o"}, {"lt", "l\nt"}, {"o", "\n"}}},
    EditCase{"EditAcrossParagraphs", "one two\nthree four\nfive six", "en_US", {
        {"two\nthree", "2"}, {"four\nfive", ""}, {"2", "two\n\nthree"}}},
    EditCase{"EditsAtParagraphEdges", "alpha\nbeta\ngamma", "en_US", {
        {"beta", "prebeta"}, {"\ngamma", "\ngamma\n"}, {"gamma\n", "gamma\nomega"},
        {"alpha", "alpha!"}, {"\nprebeta", "beta"}}},
    EditCase{"EmptyParagraphs", "\n\nword\n", "en_US", {
        {"word", ""}, {"\n\n\n", "x"}, {"x", ""}}},
    EditCase{"CarriageReturnBeforeTheBreak", "one\r\ntwo\r\n\r\nthree", "en_US", {
        {"\r\n\r", "\r"}, {"\ntwo", "two"}, {"\r", "\r\n\r"}}},
    EditCase{"CharactersOfSeveralCodeUnitsAtTheEdges",
             "cafe\xCC\x81\n\xCC\x81x \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\n\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
             "en_US", {{"\n\xCC\x81", "\xCC\x81"}, {"x", "x\n"}}},
    EditCase{"Japanese", "東京\n都に住んでいます\n私は寿司が好き", "ja_JP", {
        {"京\n都", "京都"}, {"寿司", "寿\n司"}}},
    EditCase{"Thai", "สวัสดีครับ\nภาษาไทย", "th_TH", {{"ครับ\n", "ครับ"}, {"ภาษา", "\nภาษา"}}}));
// clang-format on

struct TouchedParagraphsCase {
    Edit edit;
    /// The paragraphs the edit touched, as they are after it.
    const char* touched;
};

void PrintTo(const TouchedParagraphsCase& c, std::ostream* os) {
    *os << "'" << c.edit.find << "' becomes '" << c.edit.replaceWith << "'";
}

// All cases start from the same three paragraphs and differ in the edit alone.
class SegmentingAgainTest : public BoundariesFixture,
                            public ::testing::TestWithParam<TouchedParagraphsCase> {};

TEST_P(SegmentingAgainTest, CoversOnlyTheParagraphsAnEditTouched) {
    // Also asks at every offset, so each paragraph has been segmented before the count is read.
    open("alpha beta\ngamma delta\nepsilon", "en_US");
    // Taken before the edit and read after it: the body must keep the same boundaries object,
    // whose count runs on.
    const TextBoundaries& rBoundaries = window.document->body().boundaries();
    const std::int64_t nBefore = rBoundaries.segmentedLength();
    apply(GetParam().edit);
    // Needed so that the touched paragraphs are segmented again; any others that were forgotten
    // would be counted as well.
    askEverywhere();
    // A paragraph's length includes its line feed. Changing "a" to "A" may cost the 11 units of
    // "Alpha beta\n" and no more, while joining the first two paragraphs costs the 23 of the
    // joined one.
    EXPECT_EQ(rBoundaries.segmentedLength() - nBefore, u8(GetParam().touched).getLength());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edits, SegmentingAgainTest, ::testing::Values(
    TouchedParagraphsCase{{"a", "A"}, "Alpha beta\n"},
    TouchedParagraphsCase{{"gamma", "gamma!"}, "gamma! delta\n"},
    TouchedParagraphsCase{{"gamma", "pre gamma"}, "pre gamma delta\n"},
    TouchedParagraphsCase{{"beta\ngamma", "beta gamma"}, "alpha beta gamma delta\n"},
    TouchedParagraphsCase{{"epsilon", "epsilon\nzeta"}, "epsilon\nzeta"}));
// clang-format on

} // namespace
