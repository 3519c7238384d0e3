// SPDX-License-Identifier: Apache-2.0
// Decodes arbitrary bytes with OUString::fromUtf8 and compares the result with a second
// decoder written here the long way round: it knows no table of lead bytes, only the rules
// themselves (the bit patterns, the range of values each length may carry, no surrogates, no
// value past U+10FFFF) and that a maximal subpart is the longest run of bytes that some
// well-formed sequence begins with. It also checks that well-formed input comes back
// unchanged through toUtf8, and that decoded text always does.
#include <vost/OUString.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vost;

namespace {

[[noreturn]] void broken(const char* property) {
    std::fprintf(stderr, "fuzz_utf8: property broken: %s\n", property);
    std::abort();
}

/// How many bytes a sequence with this first byte has by its bit pattern; 0 for a
/// continuation byte or a pattern UTF-8 does not have.
std::size_t patternLength(unsigned char lead) {
    std::size_t ones = 0;
    while (ones < 8 && (lead & (0x80u >> ones)))
        ++ones;
    if (ones == 0)
        return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t LARGEST[] = {0, 0x7F, 0x7FF, 0xFFFF, 0x10FFFF};

/// Whether some scalar value of `length` bytes begins with the `known` first bytes at `p`.
bool someSequenceBeginsWith(const unsigned char* p, std::size_t known, std::size_t length) {
    char32_t value = p[0] & (0xFFu >> (length + (length > 1 ? 1 : 0)));
    for (std::size_t k = 1; k < known; ++k)
        value = (value << 6) | (p[k] & 0x3F);
    const unsigned missingBits = unsigned(6 * (length - known));
    char32_t lowest = value << missingBits;
    char32_t highest = lowest | ((char32_t(1) << missingBits) - 1);
    if (lowest < SMALLEST[length])
        lowest = SMALLEST[length];
    if (highest > LARGEST[length])
        highest = LARGEST[length];
    if (lowest > highest)
        return false;
    const bool allSurrogates = lowest >= 0xD800 && highest <= 0xDFFF;
    return !allSurrogates;
}

void appendUnit(std::u16string& out, char32_t value) {
    if (value < 0x10000) {
        out += char16_t(value);
    } else {
        out += char16_t(0xD800 + ((value - 0x10000) >> 10));
        out += char16_t(0xDC00 + ((value - 0x10000) & 0x3FF));
    }
}

/// The reference decoding; `replaced` tells whether any U+FFFD stands for bad bytes.
std::u16string referenceDecode(const unsigned char* data, std::size_t size, bool& replaced) {
    std::u16string out;
    replaced = false;
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = patternLength(data[i]);
        std::size_t known = 0; // the longest prefix that a well-formed sequence begins with
        while (length > 0 && known < length && i + known < size &&
               (known == 0 || isContinuation(data[i + known])) &&
               someSequenceBeginsWith(data + i, known + 1, length))
            ++known;
        if (length > 0 && known == length) {
            char32_t value = data[i] & (0xFFu >> (length + (length > 1 ? 1 : 0)));
            for (std::size_t k = 1; k < length; ++k)
                value = (value << 6) | (data[i + k] & 0x3F);
            appendUnit(out, value);
            i += length;
        } else {
            out += u'\uFFFD';
            replaced = true;
            i += known > 0 ? known : 1;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const OUString decoded = OUString::fromUtf8(bytes);
    bool replaced = false;
    if (decoded.view() != referenceDecode(data, size, replaced))
        broken("the decoder and the reference disagree");
    const std::string encoded = decoded.toUtf8();
    if (!replaced && encoded != bytes)
        broken("well-formed UTF-8 did not come back unchanged");
    if (OUString::fromUtf8(encoded).view() != decoded.view())
        broken("decoded text did not survive a round trip");
    return 0;
}
