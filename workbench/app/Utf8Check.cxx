// SPDX-License-Identifier: Apache-2.0
#include "Utf8Check.hxx"

namespace workbench_app {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The length of the character that starts at `nAt`, or 0 when none starts there.
std::size_t characterLength(std::string_view text, std::size_t nAt) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[nAt + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The range the second byte must be in, by the lead byte: this rules out overlong forms,
    // surrogates and values past U+10FFFF.
    std::size_t nLength = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        nLength = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (nAt + nLength > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < nLength; ++i)
        if (!isContinuation(byte(i)))
            return 0;
    return nLength;
}

} // namespace

std::size_t invalidUtf8At(std::string_view text) {
    for (std::size_t nAt = 0; nAt < text.size();) {
        const std::size_t nLength = characterLength(text, nAt);
        if (nLength == 0)
            return nAt;
        nAt += nLength;
    }
    return std::string_view::npos;
}

std::size_t characterColumn(std::string_view line, std::size_t nByte) {
    std::size_t nColumn = 1;
    for (std::size_t i = 0; i < nByte && i < line.size(); ++i)
        if (!isContinuation(static_cast<unsigned char>(line[i])))
            ++nColumn;
    return nColumn;
}

} // namespace workbench_app
