/*
 * Finds a term in a text regardless of case by comparing folded code points. The term is folded
 * once, then matchEnd is tried at one code point of the text after another, folding the text as it
 * goes. Offsets in and out are UTF-16 units of the unfolded text.
 */
#include "TextSearch.hxx"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <vector>

namespace workbench {

namespace {

std::vector<UChar32> foldedCodePoints(std::u16string_view rText) {
    std::vector<UChar32> result;
    const auto nLength = static_cast<std::int32_t>(rText.size());
    for (std::int32_t i = 0; i < nLength;) {
        UChar32 c;
        // The macro itself moves i on, by two units for a surrogate pair, so the loop has no step
        // of its own.
        U16_NEXT(rText.data(), i, nLength, c);
        // This folding maps one code point to exactly one, so "ß" does not match "ss".
        result.push_back(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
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
        UChar32 c;
        U16_NEXT(rText.data(), i, nLength, c);
        // A paragraph break in the text ends the attempt even if the term holds one too, so no
        // match spans two paragraphs.
        if (c == PARAGRAPH_BREAK || u_foldCase(c, U_FOLD_CASE_DEFAULT) != cWanted)
            return std::nullopt;
    }
    return i;
}

} // namespace

std::optional<TextSpan> findOccurrence(std::u16string_view rText, std::u16string_view rTerm,
                                       std::int32_t nFrom) {
    const std::vector<UChar32> term = foldedCodePoints(rTerm);
    if (term.empty())
        return std::nullopt;
    const auto nLength = static_cast<std::int32_t>(rText.size());
    // A negative start counts as 0; one at or past the end finds nothing.
    for (std::int32_t nStart = std::max(nFrom, 0); nStart < nLength;) {
        if (std::optional<std::int32_t> nEnd = matchEnd(rText, term, nStart))
            return TextSpan{nStart, *nEnd};
        // Steps over a whole code point, so that no attempt starts between the halves of a
        // surrogate pair.
        U16_FWD_1(rText.data(), nStart, nLength);
    }
    return std::nullopt;
}

std::optional<TextSpan> findOccurrenceWrapping(std::u16string_view rText, std::u16string_view rTerm,
                                               std::int32_t nFrom) {
    if (std::optional<TextSpan> found = findOccurrence(rText, rTerm, nFrom))
        return found;
    // Searches the whole text again and not just up to nFrom, so a match that begins before nFrom
    // and runs across it is found as well.
    return findOccurrence(rText, rTerm, 0);
}

} // namespace workbench
