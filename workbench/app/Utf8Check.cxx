// SPDX-License-Identifier: Apache-2.0
#include "Utf8Check.hxx"

#include "CodePoints.hxx"

namespace workbench_app {

namespace {

// Finds the first malformed UTF-8 by decoding one character after another, and turns a byte offset
// into a column by counting the bytes that are not continuation bytes (10xxxxxx).
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

std::size_t invalidUtf8At(std::string_view text) {
    for (std::size_t nAt = 0; nAt < text.size();) {
        // The decoder refuses overlong forms, surrogates and values past U+10FFFF.
        const auto decoded = decodeUtf8(text.substr(nAt));
        if (!decoded)
            return nAt;
        nAt += decoded->second;
    }
    return std::string_view::npos;
}

std::size_t characterColumn(std::string_view line, std::size_t nByte) {
    std::size_t nColumn = 1;
    // The byte at nByte itself is not counted: offset 0 gives column 1, and offset 2 in "éa" gives
    // 2.
    for (std::size_t i = 0; i < nByte && i < line.size(); ++i)
        if (!isContinuation(static_cast<unsigned char>(line[i])))
            ++nColumn;
    return nColumn;
}

} // namespace workbench_app
