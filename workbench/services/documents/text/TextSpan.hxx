// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <algorithm>
#include <cstdint>

namespace workbench {

/// What separates paragraphs in a text document's text.
inline constexpr char16_t PARAGRAPH_BREAK = u'\n';

/// A stretch of a document's text by UTF-16 offsets, start <= end; start == end is a cursor
/// position. Paragraphs are separated by one '\n' in the offsets.
struct TextSpan {
    std::int32_t start = 0;
    std::int32_t end = 0;

    bool isCollapsed() const { return start == end; }
    std::int32_t length() const { return end - start; }
    bool contains(const TextSpan& other) const { return start <= other.start && other.end <= end; }
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

/// Where the offset `nPoint` goes when the text of [nStart, nEnd) is replaced by `nLength`
/// code units: before the edit it stays, behind it it shifts, and inside the replaced text it
/// goes to the end of the new text.
inline std::int32_t pointAfterEdit(std::int32_t nPoint, std::int32_t nStart, std::int32_t nEnd,
                                   std::int32_t nLength) {
    if (nPoint <= nStart)
        return nPoint;
    if (nPoint >= nEnd)
        return nPoint + nLength - (nEnd - nStart);
    return nStart + nLength;
}

} // namespace workbench
