// SPDX-License-Identifier: Apache-2.0
#include "AbsoluteUrl.hxx"

#include <algorithm>

namespace workbench {

namespace {
// Judges a URL by its characters alone, without looking anything up: the text is cut at its first
// colon, and the small character tests then check the part before it and the whole text.
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isSchemeCharacter(char16_t c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.';
}
bool isControlCharacter(char16_t c) { return c < 0x20 || c == 0x7F; }
} // namespace

bool isAbsoluteUrl(std::u16string_view text) {
    const auto colon = text.find(u':');
    // Turning away an empty scheme here keeps front() below valid. "http:" fails too: its colon is
    // at 4, and 4 + 1 is the size.
    if (colon == std::u16string_view::npos || colon == 0 || colon + 1 == text.size())
        return false;
    const std::u16string_view scheme = text.substr(0, colon);
    return isAsciiLetter(scheme.front()) &&
           std::all_of(scheme.begin(), scheme.end(), isSchemeCharacter) &&
           std::none_of(text.begin(), text.end(), isControlCharacter);
}

} // namespace workbench
