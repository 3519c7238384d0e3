// SPDX-License-Identifier: Apache-2.0
#include "TextSearch.hxx"

#include "CaseFoldVariants.hxx"

#include <vost/SurrogatePairs.hxx>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <vector>

namespace workbench {

namespace {

/// Simple case folding, without the call for ASCII, where it only lowers the capitals.
UChar32 foldCase(UChar32 c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
    return u_foldCase(c, U_FOLD_CASE_DEFAULT);
}

/// The code point that starts at `i` of `rText`, with `i` moved past it. A surrogate that is not
/// half of a pair stands for itself, so that it matches only itself.
UChar32 nextCodePoint(std::u16string_view rText, std::int32_t& i) {
    const auto nAt = static_cast<std::size_t>(i);
    if (vost::startsSurrogatePair(rText, nAt)) {
        i += 2;
        return static_cast<UChar32>(vost::codePointOfPair(rText[nAt], rText[nAt + 1]));
    }
    ++i;
    return rText[nAt];
}

std::vector<UChar32> foldedCodePoints(std::u16string_view rText) {
    std::vector<UChar32> result;
    const auto nLength = static_cast<std::int32_t>(rText.size());
    for (std::int32_t i = 0; i < nLength;)
        result.push_back(foldCase(nextCodePoint(rText, i)));
    return result;
}

/// The end of the match of `rTerm` (folded) that starts at `nStart`, or none.
std::optional<std::int32_t> matchEnd(std::u16string_view rText, const std::vector<UChar32>& rTerm,
                                     std::int32_t nStart) {
    const auto nLength = static_cast<std::int32_t>(rText.size());
    std::int32_t i = nStart;
    for (const UChar32 cWanted : rTerm) {
        if (i >= nLength)
            return std::nullopt;
        const UChar32 c = nextCodePoint(rText, i);
        if (c == PARAGRAPH_BREAK || foldCase(c) != cWanted)
            return std::nullopt;
    }
    return i;
}

/// The first position at or after `nFrom` where `isWanted(units, position)`; the length when
/// none. Positions are tested a block at a time without stopping inside it, which the compiler
/// can do for many at once, and only a block with a hit is looked at one position after
/// another. `nReach` is how many units past the position the test reads.
template <class IsWanted>
std::size_t nextWanted(std::u16string_view rText, std::size_t nFrom, std::size_t nReach,
                       IsWanted isWanted) {
    constexpr std::size_t BLOCK = 32;
    const char16_t* pText = rText.data();
    std::size_t n = nFrom;
    for (; n + BLOCK + nReach <= rText.size(); n += BLOCK) {
        unsigned nHits = 0;
        for (std::size_t k = 0; k < BLOCK; ++k)
            nHits |= static_cast<unsigned>(isWanted(pText + n + k));
        if (nHits != 0)
            break;
    }
    for (; n + nReach < rText.size(); ++n)
        if (isWanted(pText + n))
            return n;
    return rText.size();
}

/// Whether a code unit is one of the code points that fold to an ASCII character, told by one
/// comparison: for a letter, both cases and nothing else give the small letter once the case
/// bit is set; anything else folds from itself alone. None for a character that other code
/// points fold to too (the Kelvin sign to k, the long s to s).
struct AsciiTest {
    char16_t caseBit;
    char16_t folded;
    bool operator()(char16_t c) const { return (c | caseBit) == folded; }

    static std::optional<AsciiTest> of(UChar32 cFolded, const std::vector<UChar32>& rVariants) {
        if (cFolded >= 0x80 || rVariants.size() > 2)
            return std::nullopt;
        for (const UChar32 c : rVariants)
            if (c >= 0x80)
                return std::nullopt;
        const bool bLetter = cFolded >= u'a' && cFolded <= u'z';
        return AsciiTest{static_cast<char16_t>(bLetter ? 0x20 : 0), static_cast<char16_t>(cFolded)};
    }
};

/// Where a match can begin: at the first unit of a code point that folds to the term's first
/// one. Scanning for these reads each unit of the text once, with a comparison or a few, and
/// leaves folding to the few places where a match can begin. When the term begins with two
/// ASCII characters that only their own cases fold to, the scan tests both, so a common first
/// letter does not stop it at every word.
class MatchStarts {
public:
    explicit MatchStarts(const std::vector<UChar32>& rTerm) {
        const std::vector<UChar32> aFirst = codePointsFoldingTo(rTerm.front());
        for (const UChar32 c : aFirst) {
            const auto cUnit = static_cast<char16_t>(U_IS_BMP(c) ? c : U16_LEAD(c));
            if (std::find(m_aUnits.begin(), m_aUnits.end(), cUnit) == m_aUnits.end())
                m_aUnits.push_back(cUnit);
        }
        // Repeating the first unit fills the four a scan compares with, whatever the count.
        for (std::size_t n = 0; n < m_aFour.size() && !m_aUnits.empty(); ++n)
            m_aFour[n] = m_aUnits[std::min(n, m_aUnits.size() - 1)];
        m_aFirstAscii = AsciiTest::of(rTerm.front(), aFirst);
        if (m_aFirstAscii && rTerm.size() > 1)
            m_aSecondAscii = AsciiTest::of(rTerm[1], codePointsFoldingTo(rTerm[1]));
    }

    /// The first position in [nFrom, nLimit) where a match can begin; `nLimit` when none.
    std::size_t next(std::u16string_view rText, std::size_t nFrom, std::size_t nLimit) const {
        const std::size_t nFound = nextBefore(rText, nFrom, nLimit);
        return std::min(nFound, nLimit);
    }

private:
    std::size_t nextBefore(std::u16string_view rText, std::size_t nFrom, std::size_t nLimit) const {
        if (m_aUnits.empty())
            return nLimit;
        if (m_aFirstAscii && m_aSecondAscii)
            // A match that begins just before the limit has its second unit past it.
            return nextWanted(rText.substr(0, nLimit + 1), nFrom, 1,
                              [first = *m_aFirstAscii, second = *m_aSecondAscii](
                                  const char16_t* p) { return (first(p[0]) + second(p[1])) == 2; });
        const std::u16string_view rStarts = rText.substr(0, nLimit);
        if (m_aFirstAscii)
            return nextOne(rStarts, nFrom, *m_aFirstAscii);
        if (m_aUnits.size() > m_aFour.size())
            return std::min(
                rStarts.find_first_of(std::u16string_view(m_aUnits.data(), m_aUnits.size()), nFrom),
                rStarts.size());
        // Counting the equal ones rather than asking in turn leaves nothing to branch on.
        return nextOne(rStarts, nFrom, [aFour = m_aFour](char16_t cUnit) {
            return (cUnit == aFour[0]) + (cUnit == aFour[1]) + (cUnit == aFour[2]) +
                       (cUnit == aFour[3]) !=
                   0;
        });
    }

    template <class IsWanted>
    static std::size_t nextOne(std::u16string_view rText, std::size_t nFrom, IsWanted isWanted) {
        for (std::size_t n = nFrom; n < rText.size(); ++n)
            if (isWanted(rText[n]))
                return n;
        return rText.size();
    }

    std::vector<char16_t> m_aUnits;
    std::array<char16_t, 4> m_aFour{};
    std::optional<AsciiTest> m_aFirstAscii;
    std::optional<AsciiTest> m_aSecondAscii;
};

/// Whether a search that starts at `nFrom` and goes on a code point at a time stops at `nPos`:
/// it passes over the second half of every surrogate pair whose first half it stopped at.
bool isStartPosition(std::u16string_view rText, std::size_t nFrom, std::size_t nPos) {
    return nPos == nFrom || !U16_IS_TRAIL(rText[nPos]) || !U16_IS_LEAD(rText[nPos - 1]);
}

/// The first match that starts at or after `nFrom` and before `nStartLimit`.
std::optional<TextSpan> findBetween(std::u16string_view rText, const std::vector<UChar32>& rTerm,
                                    std::int32_t nFrom, std::size_t nStartLimit) {
    if (rTerm.empty() || nFrom >= static_cast<std::int32_t>(rText.size()))
        return std::nullopt;
    const MatchStarts matchStarts(rTerm);
    const auto nBegin = static_cast<std::size_t>(std::max(nFrom, 0));
    const std::size_t nLimit = std::min(nStartLimit, rText.size());
    for (std::size_t nPos = matchStarts.next(rText, nBegin, nLimit); nPos < nLimit;
         nPos = matchStarts.next(rText, nPos + 1, nLimit)) {
        const auto nStart = static_cast<std::int32_t>(nPos);
        if (!isStartPosition(rText, nBegin, nPos))
            continue;
        if (std::optional<std::int32_t> nEnd = matchEnd(rText, rTerm, nStart))
            return TextSpan{nStart, *nEnd};
    }
    return std::nullopt;
}

} // namespace

std::optional<TextSpan> findOccurrence(std::u16string_view rText, std::u16string_view rTerm,
                                       std::int32_t nFrom) {
    return findBetween(rText, foldedCodePoints(rTerm), nFrom, rText.size());
}

std::optional<TextSpan> findOccurrenceWrapping(std::u16string_view rText, std::u16string_view rTerm,
                                               std::int32_t nFrom) {
    const std::vector<UChar32> term = foldedCodePoints(rTerm);
    if (std::optional<TextSpan> found = findBetween(rText, term, nFrom, rText.size()))
        return found;
    // Every match that starts at `nFrom` or later was looked for already.
    return findBetween(rText, term, 0, static_cast<std::size_t>(std::max(nFrom, 0)));
}

} // namespace workbench
