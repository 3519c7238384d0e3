// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string_view>

/// How UTF-16 text writes a code point past U+FFFF: as a surrogate pair, a high surrogate
/// (U+D800..U+DBFF) followed by a low one (U+DC00..U+DFFF). A surrogate on its own stands for
/// no character, so every reader of UTF-16 text must decide what to do with one; these are the
/// tests they all make, written once. Header only: nothing here crosses the library boundary.
namespace vost {

constexpr bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

/// Whether a whole pair starts at `nIndex` of `text` (so the character there takes two units).
constexpr bool startsSurrogatePair(std::u16string_view text, std::size_t nIndex) {
    return nIndex + 1 < text.size() && isHighSurrogate(text[nIndex]) &&
           isLowSurrogate(text[nIndex + 1]);
}

/// The code point a high and a low surrogate stand for together.
constexpr char32_t codePointOfPair(char16_t high, char16_t low) {
    return 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
}

/// The two halves of the pair that writes `codePoint`, which lies in U+10000..U+10FFFF.
constexpr char16_t highSurrogateOf(char32_t codePoint) {
    return char16_t(0xD800 + ((codePoint - 0x10000) >> 10));
}
constexpr char16_t lowSurrogateOf(char32_t codePoint) {
    return char16_t(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
}

} // namespace vost
