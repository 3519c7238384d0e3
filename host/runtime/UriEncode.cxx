// SPDX-License-Identifier: Apache-2.0
// The encoder converts UTF-16 to UTF-8 and escapes in the same pass, into a scratch buffer sized
// once for the worst case, then makes the result at its exact length. A search term's scratch
// is on the stack, so it costs the one allocation of its result; a term with nothing to escape
// costs none, as it is shared.
//
// The loop branches on each character's kind rather than computing its escapes branch-free:
// measured here, branch-free variants (selects, or always three stores) ran two to three times
// slower, presumably as where the next store goes is then known only after the table reads.
#include <vost/Exceptions.hxx>
#include <vost/SurrogatePairs.hxx>
#include <vost/UriEncode.hxx>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace vost {

namespace {

constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;
/// The most a code unit can become: "%XX" for each of three UTF-8 bytes. (A surrogate pair is
/// two units that become four bytes, twelve units.)
constexpr std::size_t MAX_UNITS_PER_UNIT = 9;
/// Room after the worst case for the unused part of the last chunk written.
constexpr std::size_t OVERRUN_UNITS = 3;
/// Scratch for texts of up to 256 code units lives on the stack.
constexpr std::size_t SHORT_SCRATCH_UNITS = 256 * MAX_UNITS_PER_UNIT + OVERRUN_UNITS;

/// Four code units as the bits of one 8-byte store. The units after those that count are
/// overwritten by what comes next, or fall into the overrun room after the result's end.
using Chunk = std::uint64_t;

void store(char16_t* p, Chunk bits) { std::memcpy(p, &bits, sizeof(Chunk)); }

/// The chunk {c, 0, 0, 0}, made in a register rather than read from memory.
Chunk copiedChunk(char16_t c) {
    constexpr int FIRST_UNIT_SHIFT = std::endian::native == std::endian::little ? 0 : 48;
    return Chunk(c) << FIRST_UNIT_SHIFT;
}

/// "%XX" for every byte value, so an escape is one table read and one store.
constexpr std::array<Chunk, 256> ESCAPES = [] {
    constexpr char16_t HEX_DIGITS[] = u"0123456789ABCDEF";
    std::array<Chunk, 256> escapes{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char16_t units[4] = {u'%', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF], 0};
        escapes[byte] = std::bit_cast<Chunk>(units);
    }
    return escapes;
}();

/// The ASCII characters copied as they are: the table's, less the percent sign, which would
/// otherwise read as the start of an escape. A table that copies the percent sign is copied
/// without it, so that the check is one table read.
class CopiedCharacters {
public:
    explicit CopiedCharacters(const bool (&aCharClass)[128]) : m_pCopied(aCharClass) {
        if (aCharClass[u'%']) {
            std::copy(std::begin(aCharClass), std::end(aCharClass), m_aWithoutPercent);
            m_aWithoutPercent[u'%'] = false;
            m_pCopied = m_aWithoutPercent;
        }
    }
    CopiedCharacters(const CopiedCharacters&) = delete;
    CopiedCharacters& operator=(const CopiedCharacters&) = delete;

    bool operator()(char16_t ascii) const { return m_pCopied[ascii]; }

private:
    const bool* m_pCopied;
    bool m_aWithoutPercent[128];
};

/// Whether a surrogate pair starts at `s`; then it is one code point of four UTF-8 bytes.
bool startsPair(const char16_t* s, const char16_t* end) {
    return isHighSurrogate(s[0]) && s + 1 != end && isLowSurrogate(s[1]);
}

/// An ASCII character as it is or as its escape, with one store either way.
char16_t* putAscii(char16_t* p, char16_t c, bool bCopied) {
    store(p, bCopied ? copiedChunk(c) : ESCAPES[c]);
    return p + (bCopied ? 1 : 3);
}

char16_t* putByte(char16_t* p, unsigned byte) {
    store(p, ESCAPES[byte]);
    return p + 3;
}

char16_t* putThreeBytes(char16_t* p, char32_t cp) {
    p = putByte(p, 0xE0 | (cp >> 12));
    p = putByte(p, 0x80 | ((cp >> 6) & 0x3F));
    return putByte(p, 0x80 | (cp & 0x3F));
}

char16_t* putFourBytes(char16_t* p, char32_t cp) {
    p = putByte(p, 0xF0 | (cp >> 18));
    p = putByte(p, 0x80 | ((cp >> 12) & 0x3F));
    p = putByte(p, 0x80 | ((cp >> 6) & 0x3F));
    return putByte(p, 0x80 | (cp & 0x3F));
}

/// Converts and escapes `text` into `p`, which has room for MAX_UNITS_PER_UNIT for each code
/// unit of the text and OVERRUN_UNITS more; returns the end of what it wrote. Kept out of line:
/// inlined into rtl_uriEncode (GCC 12, -O3) the loop ran a fifth slower on long text. Its speed
/// there also shifts by as much with where the linker happens to place it.
[[gnu::noinline]] char16_t* writeEncoded(std::u16string_view text, const CopiedCharacters& isCopied,
                                         char16_t* p) {
    const char16_t* const end = text.data() + text.size();
    for (const char16_t* s = text.data(); s != end; ++s) {
        const char16_t c = *s;
        if (c < 0x80)
            p = putAscii(p, c, isCopied(c));
        else if (c < 0x800) {
            p = putByte(p, 0xC0 | (c >> 6));
            p = putByte(p, 0x80 | (c & 0x3F));
        } else if (!isSurrogate(c))
            p = putThreeBytes(p, c);
        else if (startsPair(s, end)) {
            p = putFourBytes(p, codePointOfPair(c, s[1]));
            ++s;
        } else
            p = putThreeBytes(p, REPLACEMENT_CHARACTER);
    }
    return p;
}

/// Whether every code unit of `text` is copied as it is. Only reading, this is cheaper than
/// writing the text into the scratch buffer to find out.
bool needsNoEscaping(std::u16string_view text, const CopiedCharacters& isCopied) {
    return std::all_of(text.begin(), text.end(),
                       [&isCopied](char16_t c) { return c < 0x80 && isCopied(c); });
}

} // namespace

OUString rtl_uriEncode(const OUString& rText, const bool (&aCharClass)[128],
                       rtl_UriEncodeMechanism eMechanism, rtl_TextEncoding eCharset) {
    if (eMechanism != rtl_UriEncodeIgnoreEscapes)
        throw IllegalArgumentException("rtl_uriEncode: unknown escape mechanism", {}, 2);
    if (eCharset != RTL_TEXTENCODING_UTF8)
        throw IllegalArgumentException("rtl_uriEncode: only UTF-8 (76) is supported", {}, 3);
    const std::u16string_view text = rText.view();
    const CopiedCharacters isCopied(aCharClass);
    // A text with nothing to escape is shared as it is.
    if (needsNoEscaping(text, isCopied))
        return rText;
    // Search terms are short: their escapes are written on the stack. A long text gets a
    // scratch buffer of its own, sized once for the worst case.
    const std::size_t scratchUnits = text.size() * MAX_UNITS_PER_UNIT + OVERRUN_UNITS;
    char16_t aShortScratch[SHORT_SCRATCH_UNITS];
    std::unique_ptr<char16_t[]> pLongScratch;
    char16_t* pScratch = aShortScratch;
    if (scratchUnits > SHORT_SCRATCH_UNITS) {
        pLongScratch = std::make_unique_for_overwrite<char16_t[]>(scratchUnits);
        pScratch = pLongScratch.get();
    }
    const char16_t* const pEnd = writeEncoded(text, isCopied, pScratch);
    const auto length = static_cast<std::size_t>(pEnd - pScratch);
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw RuntimeException("rtl_uriEncode: the encoded text is too long for a string");
    return OUString(std::u16string_view(pScratch, length));
}

} // namespace vost
