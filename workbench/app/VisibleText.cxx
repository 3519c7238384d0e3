// SPDX-License-Identifier: Apache-2.0
#include "VisibleText.hxx"

#include "CodePoints.hxx"

namespace workbench_app {

namespace {

// Rewrites UTF-8 text for a terminal, one decoded character at a time: visibleText copies a
// character unless escapeOf returns an escape to put in its place. Bytes the decoder refuses go
// straight to hexEscape.
constexpr char HEX[] = "0123456789abcdef";

std::string hexEscape(char32_t c, int nDigits) {
    std::string escape = nDigits == 2 ? "\\x" : "\\u";
    // Highest digit first: U+009B with four digits is shifted by 12, 8, 4 and 0, giving 0, 0, 9,
    // b.
    for (int nShift = 4 * (nDigits - 1); nShift >= 0; nShift -= 4)
        escape += HEX[(c >> nShift) & 0xF];
    return escape;
}

bool steersTheTerminal(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::optional<std::string> escapeOf(char32_t c) {
    if (!steersTheTerminal(c))
        return std::nullopt;
    switch (c) {
    case U'\t':
        return "\\t";
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    default:
        // Controls from U+0080 on take four digits, which leaves "\x80" and above to mean a raw
        // byte.
        return hexEscape(c, c < 0x80 ? 2 : 4);
    }
}

std::string visibleText(std::string_view utf8) {
    std::string visible;
    visible.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto decoded = decodeUtf8(utf8);
        if (!decoded) {
            visible += hexEscape(static_cast<unsigned char>(utf8[0]), 2);
            // Drops one byte only, so a valid character right behind it is still decoded.
            utf8.remove_prefix(1);
            continue;
        }
        const auto [c, nLength] = *decoded;
        if (const std::optional<std::string> escape = escapeOf(c))
            visible += *escape;
        else
            visible += utf8.substr(0, nLength);
        utf8.remove_prefix(nLength);
    }
    return visible;
}

} // namespace workbench_app
