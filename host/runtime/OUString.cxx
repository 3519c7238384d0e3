// SPDX-License-Identifier: Apache-2.0
#include <vost/OUString.hxx>
#include <vost/SurrogatePairs.hxx>

#include "Utf8Decoder.hxx"

#include <algorithm>
#include <cassert>
#include <limits>
#include <new>
#include <stdexcept>

namespace vost {

namespace {
// Builds and reads UTF-16 strings whose header and text share one heap block, with no block at all
// for the empty string. The constructors fill the block that allocate makes; searches and
// comparisons read through view(), and methods that change the text assemble it and construct a
// new string. Positions outside the text are clamped rather than refused.
char16_t asciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// Encodes one code point: U+20AC takes the three-byte branch and gives E2 82 AC. A surrogate would
// take that branch too and give bytes that are not valid UTF-8, so toUtf8 sorts surrogates out
// first.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80)
        out += char(cp);
    else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The result lies between 0 and `length` inclusive: for length 5, -3 gives 0 and 9 gives 5. A
// view's substr accepts each of these, where a larger start would make it throw.
std::size_t clampIndex(std::int32_t index, std::size_t length) {
    if (index < 0)
        return 0;
    return std::min(static_cast<std::size_t>(index), length);
}
} // namespace

// Points m_pData at a new block with a count of 1 and returns its text for the caller to fill. The
// old pointer is overwritten without a release, so only a string that has no block yet may call
// this.
char16_t* OUString::allocate(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("OUString: longer than a string can be");
    if (length == 0)
        return nullptr;
    // One unit more than `length`, for the terminating null that the length does not count: three
    // characters need the header and 8 bytes.
    void* pMemory = ::operator new(sizeof(Data) + (length + 1) * sizeof(char16_t));
    m_pData = new (pMemory) Data{{1}, static_cast<std::int32_t>(length)};
    char16_t* const pText = m_pData->text();
    pText[length] = u'\0';
    return pText;
}

void OUString::destroy(Data* pData) noexcept {
    pData->~Data();
    ::operator delete(pData);
}

OUString::OUString(std::u16string_view text) {
    if (!text.empty())
        std::copy(text.begin(), text.end(), allocate(text.size()));
}

OUString::OUString(const char16_t* text, std::int32_t length)
    : OUString(std::u16string_view(text, static_cast<std::size_t>(length))) {}

// The text is copied even from an rvalue, because the header must stand in the same block.
OUString::OUString(std::u16string&& text) : OUString(std::u16string_view(text)) {}

OUString::OUString(const char* ascii, std::size_t length, int) {
    if (length == 0)
        return;
    char16_t* const wide = allocate(length);
    for (std::size_t i = 0; i < length; ++i) {
        assert(static_cast<unsigned char>(ascii[i]) < 0x80 && "OUString literal must be ASCII");
        // Going through unsigned char keeps a byte such as 0xE9 at U+00E9, where a signed char
        // would widen to U+FFE9.
        wide[i] = static_cast<unsigned char>(ascii[i]);
    }
}

OUString OUString::createFromAscii(const char* ascii) {
    return ascii ? OUString(ascii, std::char_traits<char>::length(ascii), 0) : OUString();
}

OUString OUString::fromUtf8(std::string_view utf8) { return OUString(decodeUtf8(utf8)); }

bool OUString::equalsIgnoreAsciiCase(const OUString& other) const {
    const auto a = view();
    const auto b = other.view();
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

bool OUString::equalsAscii(std::string_view ascii) const {
    const auto a = view();
    if (a.size() != ascii.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != static_cast<unsigned char>(ascii[i]))
            return false;
    return true;
}

std::int32_t OUString::compareTo(const OUString& other) const {
    // Orders by UTF-16 unit, not by code point or locale: U+1F600, which begins with D83D, sorts
    // before U+FF01.
    const int c = view().compare(other.view());
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::int32_t OUString::hashCode() const {
    // An FNV-1a hash that takes a whole 16-bit unit at each step. It is unsigned so that the
    // multiplication wraps, which would be undefined for a signed number.
    std::uint32_t h = 2166136261u;
    for (char16_t c : view())
        h = (h ^ c) * 16777619u;
    return static_cast<std::int32_t>(h);
}

std::int32_t OUString::indexOf(const OUString& search, std::int32_t fromIndex) const {
    // An empty search text is found at the clamped start: in "abc" from index 9 the answer is 3,
    // not -1.
    const auto pos = view().find(search.view(), clampIndex(fromIndex, view().size()));
    return pos == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(pos);
}

std::int32_t OUString::indexOf(char16_t ch, std::int32_t fromIndex) const {
    const auto pos = view().find(ch, clampIndex(fromIndex, view().size()));
    return pos == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(pos);
}

bool OUString::startsWith(const OUString& prefix) const {
    // substr stops at the end of the text, so a prefix longer than the text simply compares
    // unequal.
    return view().substr(0, prefix.view().size()) == prefix.view();
}

bool OUString::endsWith(const OUString& suffix) const {
    const auto v = view();
    const auto s = suffix.view();
    // The sizes are compared first, since the subtraction would wrap for a suffix longer than the
    // text.
    return v.size() >= s.size() && v.substr(v.size() - s.size()) == s;
}

// The full length is more than enough as a count; the view's substr cuts it to what follows
// beginIndex.
OUString OUString::copy(std::int32_t beginIndex) const { return copy(beginIndex, getLength()); }

OUString OUString::copy(std::int32_t beginIndex, std::int32_t count) const {
    const std::size_t begin = clampIndex(beginIndex, view().size());
    const std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count);
    // Parsed URLs keep whole strings as parts (the main part of one without arguments): held
    // by every toolbar control of every window, each would otherwise be a buffer of its own.
    if (begin == 0 && n >= view().size())
        return *this;
    return OUString(view().substr(begin, n));
}

OUString OUString::replaceAt(std::int32_t index, std::int32_t count,
                             const OUString& newText) const {
    const auto v = view();
    const std::size_t begin = clampIndex(index, v.size());
    // Limited to what follows `begin`: in "abcdef" index 4 with count 10 gives 2, so the tail
    // starts at 6, the end, and is empty.
    const std::size_t n =
        std::min(count < 0 ? 0 : static_cast<std::size_t>(count), v.size() - begin);
    std::u16string out;
    out.reserve(v.size() - n + newText.view().size());
    out.append(v.substr(0, begin)).append(newText.view()).append(v.substr(begin + n));
    return OUString(std::move(out));
}

OUString OUString::concat(const OUString& other) const {
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    std::u16string out;
    out.reserve(view().size() + other.view().size());
    out.append(view()).append(other.view());
    return OUString(std::move(out));
}

std::string OUString::toUtf8() const {
    const auto v = view();
    std::string out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char16_t c = v[i];
        // D83D DE00 is joined to U+1F600 and written as F0 9F 98 80. A surrogate without its
        // partner has no UTF-8 form and becomes U+FFFD.
        if (startsSurrogatePair(v, i)) {
            appendUtf8(out, codePointOfPair(c, v[i + 1]));
            // Skips the second half, which would otherwise be written again as a lone surrogate.
            ++i;
        } else if (isSurrogate(c))
            appendUtf8(out, 0xFFFD);
        else
            appendUtf8(out, c);
    }
    return out;
}

OUString operator+(const OUString& a, const OUString& b) { return a.concat(b); }

} // namespace vost
