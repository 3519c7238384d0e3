// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/text/TextSpan.hxx>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace testing_support {

// The host's find, written as plainly as it can be: at every position, code point by code
// point, fold both sides and compare. What the host's own matcher gains in speed it must not
// change in results, so tests and the find fuzzer compare the two.
//
// It reads UTF-16 with ICU's own U16_NEXT, so that it shares nothing with the host's reading.
// That macro tests the UChar32 it is handed against unsigned masks; the sign conversion is
// ICU's, and is allowed for this header alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"

inline std::optional<workbench::TextSpan>
referenceFind(std::u16string_view rText, std::u16string_view rTerm, std::int32_t nFrom) {
    std::vector<UChar32> term;
    const auto nTermLength = static_cast<std::int32_t>(rTerm.size());
    for (std::int32_t i = 0; i < nTermLength;) {
        UChar32 c;
        U16_NEXT(rTerm.data(), i, nTermLength, c);
        term.push_back(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    if (term.empty())
        return std::nullopt;
    const auto nLength = static_cast<std::int32_t>(rText.size());
    const auto matchEnd = [&](std::int32_t nStart) -> std::optional<std::int32_t> {
        std::int32_t i = nStart;
        for (const UChar32 cWanted : term) {
            if (i >= nLength)
                return std::nullopt;
            UChar32 c;
            U16_NEXT(rText.data(), i, nLength, c);
            if (c == workbench::PARAGRAPH_BREAK || u_foldCase(c, U_FOLD_CASE_DEFAULT) != cWanted)
                return std::nullopt;
        }
        return i;
    };
    for (std::int32_t nStart = std::max(nFrom, 0); nStart < nLength;) {
        if (std::optional<std::int32_t> nEnd = matchEnd(nStart))
            return workbench::TextSpan{nStart, *nEnd};
        U16_FWD_1(rText.data(), nStart, nLength);
    }
    return std::nullopt;
}

inline std::optional<workbench::TextSpan>
referenceFindWrapping(std::u16string_view rText, std::u16string_view rTerm, std::int32_t nFrom) {
    if (std::optional<workbench::TextSpan> found = referenceFind(rText, rTerm, nFrom))
        return found;
    return referenceFind(rText, rTerm, 0);
}

} // namespace testing_support

#pragma GCC diagnostic pop
