// SPDX-License-Identifier: Apache-2.0
// The host's matcher against the plain one (ReferenceTextSearch.hxx), on texts where a quicker
// matcher could go wrong: case variants of the first letter that differ in their code units,
// surrogate pairs, a start in the middle of one, paragraph breaks, and wrapping.
#include <ReferenceTextSearch.hxx>

#include <services/documents/text/CaseFoldVariants.hxx>
#include <services/documents/text/TextSearch.hxx>

#include <gtest/gtest.h>

#include <unicode/uchar.h>

#include <map>
#include <ostream>
#include <string>

using namespace workbench;

namespace workbench {
std::ostream& operator<<(std::ostream& rOut, const TextSpan& rSpan) {
    return rOut << "[" << rSpan.start << ", " << rSpan.end << ")";
}
} // namespace workbench

namespace {

struct MatchCase {
    const char* name;
    std::u16string text;
    std::u16string term;
    std::int32_t from;
};

std::ostream& operator<<(std::ostream& rOut, const MatchCase& rCase) { return rOut << rCase.name; }

class TextSearchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TextSearchTest, FindsWhatThePlainMatcherFinds) {
    const MatchCase& rCase = GetParam();
    // Every start, so that a start inside a surrogate pair and past the end are asked too.
    for (std::int32_t nFrom = -1; nFrom <= static_cast<std::int32_t>(rCase.text.size()) + 1;
         ++nFrom) {
        EXPECT_EQ(findOccurrence(rCase.text, rCase.term, nFrom),
                  testing_support::referenceFind(rCase.text, rCase.term, nFrom))
            << "from " << nFrom;
        EXPECT_EQ(findOccurrenceWrapping(rCase.text, rCase.term, nFrom),
                  testing_support::referenceFindWrapping(rCase.text, rCase.term, nFrom))
            << "wrapping from " << nFrom;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextSearchTest,
    ::testing::Values(MatchCase{"plain", u"find the word, then the Word again", u"word", 0},
                      MatchCase{"capitals", u"WORD word Word", u"wORd", 0},
                      MatchCase{"kelvin sign for k", u"ok \u212Aelvin kelvin", u"kelvin", 0},
                      MatchCase{"long s for s", u"\u017Fun sun", u"Sun", 0},
                      MatchCase{"sharp s and its capital", u"gro\u1E9Ee gro\u00DFe", u"\u00DF", 0},
                      MatchCase{"no double s for sharp s", u"strasse", u"stra\u00DFe", 0},
                      MatchCase{"greek iota forms", u"\u0345 \u1FBE \u0399 \u03B9", u"\u03B9", 0},
                      MatchCase{"deseret capital and small", u"a \U00010400b \U00010428B",
                                u"\U00010428b", 0},
                      MatchCase{"lone trail after a lead", u"\xD801\xDC00\xDC00", u"\xDC00", 0},
                      MatchCase{"lone lead before a trail", u"\xD801\xDC00\xD801", u"\xD801", 0},
                      MatchCase{"not over a paragraph break", u"wo\nrd word", u"wo\nrd", 0},
                      MatchCase{"the term longer than the text", u"wor", u"word", 0},
                      MatchCase{"only before the start", u"word and more", u"WORD", 5},
                      MatchCase{"overlapping at the wrap", u"aaaa", u"aaa", 2},
                      MatchCase{"two letters, the last ones", u"xy aB", u"Ab", 0},
                      MatchCase{"two letters then a break", u"ab\nab", u"b\n", 0},
                      MatchCase{"empty term", u"text", u"", 0},
                      MatchCase{"empty text", u"", u"x", 0}),
    [](const ::testing::TestParamInfo<MatchCase>& rInfo) {
        std::string aName;
        for (const char c : std::string(rInfo.param.name))
            aName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return aName;
    });

// The matcher skips to the code units that can begin a match, so the variants of a letter must
// be every code point that folds to it: checked against a fold of every code point.
TEST(CaseFoldVariantsTest, AreEveryCodePointThatFoldsToTheLetter) {
    std::map<UChar32, std::vector<UChar32>> aFoldedFrom;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c)
        if (const UChar32 cFolded = u_foldCase(c, U_FOLD_CASE_DEFAULT); cFolded != c)
            aFoldedFrom[cFolded].push_back(c);
    for (auto& [cFolded, rFrom] : aFoldedFrom) {
        rFrom.push_back(cFolded);
        std::sort(rFrom.begin(), rFrom.end());
        EXPECT_EQ(codePointsFoldingTo(cFolded), rFrom) << "U+" << std::hex << cFolded;
    }
    EXPECT_EQ(codePointsFoldingTo(u'7'), std::vector<UChar32>{u'7'});
}

} // namespace
