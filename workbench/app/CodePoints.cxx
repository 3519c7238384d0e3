// SPDX-License-Identifier: Apache-2.0
#include "CodePoints.hxx"

#include <vost/SurrogatePairs.hxx>

namespace workbench_app {

// Converts between UTF-8 bytes, UTF-16 units and code points. The input to decodeUtf8 must not be
// empty, since the first byte is read unchecked. Counting and offset lookup both step through the
// text with codePointAt, so they agree on where each character begins.
std::optional<std::pair<char32_t, std::size_t>> decodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return std::pair{char32_t(lead), std::size_t(1)};
    // Length 0 marks a continuation byte (0x80 to 0xBF), which cannot begin a sequence.
    const std::size_t nLength = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (nLength == 0 || lead > 0xF4 || bytes.size() < nLength)
        return std::nullopt;
    // Keeps the payload bits of the lead byte: for E2 82 AC the mask is 0x0F, leaving 2, and the
    // loop builds 0x82 and then 0x20AC.
    char32_t c = lead & (0x7F >> nLength);
    for (std::size_t i = 1; i < nLength; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by sequence length; C0 80 decodes to 0, below 0x80, and is refused as overlong.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < SMALLEST[nLength] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair{c, nLength};
}

std::string utf8Of(char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    std::string bytes;
    if (c < 0x80)
        return bytes += static_cast<char>(c);
    const int nContinuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    static constexpr unsigned char LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    // U+00E9 has one continuation byte: 0xC0 | 3 gives C3, then the loop adds A9.
    bytes += static_cast<char>(LEAD[nContinuations] | (c >> (6 * nContinuations)));
    for (int i = nContinuations - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
    return bytes;
}

std::pair<char32_t, std::int32_t> codePointAt(std::u16string_view units, std::int32_t nAt) {
    const char16_t unit = units[static_cast<std::size_t>(nAt)];
    const auto nNext = static_cast<std::size_t>(nAt) + 1;
    // The unit at nNext is read only once a pair is known to start here.
    if (vost::startsSurrogatePair(units, static_cast<std::size_t>(nAt)))
        return {vost::codePointOfPair(unit, units[nNext]), 2};
    return {unit, 1};
}

std::size_t codePointCount(std::u16string_view units) {
    std::size_t nCount = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(units.size()); ++nCount)
        i += codePointAt(units, i).second;
    return nCount;
}

std::optional<std::int32_t> unitOffsetOf(std::u16string_view units, std::size_t nCodePoint) {
    std::int32_t nAt = 0;
    for (std::size_t n = 0; n < nCodePoint; ++n) {
        // Checked before each step, so asking for exactly the number of code points yields the
        // length, and one more yields none.
        if (nAt >= static_cast<std::int32_t>(units.size()))
            return std::nullopt;
        nAt += codePointAt(units, nAt).second;
    }
    return nAt;
}

} // namespace workbench_app
