// SPDX-License-Identifier: Apache-2.0
#include "ColumnWidth.hxx"

#include "CodePoints.hxx"

#include <unicode/uchar.h>

namespace workbench_app {

// Measures terminal columns from ICU's character properties, first for one code point, then for
// UTF-8 text by summing its decoded characters.
int columnsOf(char32_t c) {
    const auto nCategory = u_charType(static_cast<UChar32>(c));
    if (nCategory == U_NON_SPACING_MARK || nCategory == U_ENCLOSING_MARK ||
        nCategory == U_FORMAT_CHAR || (c >= 0x1160 && c <= 0x11FF))
        return 0;
    const auto nWidth = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    return nWidth == U_EA_WIDE || nWidth == U_EA_FULLWIDTH ? 2 : 1;
}

std::size_t columnsOf(std::string_view text) {
    std::size_t nColumns = 0;
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        // A byte that does not decode counts as one column and is skipped alone, so the loop
        // always advances.
        nColumns += decoded ? static_cast<std::size_t>(columnsOf(decoded->first)) : 1;
        text.remove_prefix(decoded ? decoded->second : 1);
    }
    return nColumns;
}

} // namespace workbench_app
