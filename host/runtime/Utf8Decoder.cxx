// SPDX-License-Identifier: Apache-2.0
#include "Utf8Decoder.hxx"

#include <vost/SurrogatePairs.hxx>

#include <cstddef>

namespace vost {

namespace {

/// What a first byte allows: the length of its sequence and the range of the second byte.
/// Narrowing the second byte is what rules out overlong forms (after E0 and F0), surrogates
/// (after ED) and values past U+10FFFF (after F4); every later byte is 80..BF. A length of
/// zero means the byte begins no sequence at all.
struct LeadByte {
    std::size_t length;
    unsigned char secondLowest;
    unsigned char secondHighest;
};

constexpr LeadByte leadByteRule(unsigned char byte) {
    if (byte < 0x80)
        return {1, 0, 0};
    if (byte < 0xC2) // a continuation byte, or C0/C1, which could only begin an overlong form
        return {0, 0, 0};
    if (byte < 0xE0)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte < 0xF0)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte < 0xF4)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

/// The bits of the first byte that belong to the value, by sequence length.
constexpr unsigned char LEAD_VALUE_BITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};

bool fitsAt(const LeadByte& rule, std::size_t position, unsigned char byte) {
    if (position == 1)
        return byte >= rule.secondLowest && byte <= rule.secondHighest;
    return byte >= 0x80 && byte <= 0xBF;
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += char16_t(cp);
        return;
    }
    out += highSurrogateOf(cp);
    out += lowSurrogateOf(cp);
}

} // namespace

std::u16string decodeUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const LeadByte rule = leadByteRule(lead);
        char32_t cp = lead & LEAD_VALUE_BITS[rule.length];
        std::size_t taken = 1;
        while (taken < rule.length && i + taken < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            if (!fitsAt(rule, taken, next))
                break;
            cp = (cp << 6) | (next & 0x3F);
            ++taken;
        }
        i += taken;
        if (taken == rule.length)
            appendUtf16(out, cp);
        else
            out += u'\uFFFD';
    }
    return out;
}

} // namespace vost
