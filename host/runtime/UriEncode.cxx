// The encoder converts UTF-16 to UTF-8 and escapes in the same pass, into a scratch buffer sized
// once for the worst case, then makes the result at its exact length. A search term's scratch
// is on the stack, so it costs the one allocation of its result.
#include <vost/Exceptions.hxx>
#include <vost/UriEncode.hxx>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace vost {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// The most a code unit can become: "%XX" for each of three UTF-8 bytes. (A surrogate pair is
/// two units that become four bytes, twelve units.)
constexpr std::size_t MAX_UNITS_PER_UNIT = 9;
/// Room after the worst case for the unused part of the last chunk written.
constexpr std::size_t SCRATCH_SLACK = 3;
/// Texts up to this length are encoded without a heap buffer besides the result's.
constexpr std::size_t SHORT_TEXT_UNITS = 256;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

/// Four code units, written with one 8-byte store; the units after those that count are
/// overwritten by what comes next, or fall into the scratch buffer's slack at its end.
struct Chunk {
    char16_t units[4];
};
/// "%XX" for every byte value, so an escape is one table read and one store.
constexpr std::array<Chunk, 256> ESCAPES = [] {
    constexpr char16_t HEX_DIGITS[] = u"0123456789ABCDEF";
    std::array<Chunk, 256> escapes{};
    for (unsigned byte = 0; byte < 256; ++byte)
        escapes[byte] = Chunk{{u'%', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF], 0}};
    return escapes;
}();

/// The ASCII characters copied as they are: the table's, less the percent sign, which would
/// otherwise read as the start of an escape.
class CopiedCharacters {
public:
    explicit CopiedCharacters(const bool (&aCharClass)[128]) : m_rCharClass(aCharClass) {}
    bool operator()(char16_t ascii) const { return m_rCharClass[ascii] & (ascii != u'%'); }

private:
    const bool (&m_rCharClass)[128];
};

/// Whether a surrogate pair starts at `s`; then it is one code point of four UTF-8 bytes.
bool startsPair(const char16_t* s, const char16_t* end) {
    return isHighSurrogate(s[0]) && s + 1 != end && isLowSurrogate(s[1]);
}

char16_t* putByte(char16_t* p, unsigned byte) {
    std::memcpy(p, &ESCAPES[byte], sizeof(Chunk));
    return p + 3;
}

/// An ASCII character as it is or as its escape, with one store either way.
char16_t* putAscii(char16_t* p, char16_t c, bool bCopied) {
    // The chunk {c, 0, 0, 0} as bits, made in a register rather than read back from memory.
    constexpr int FIRST_UNIT_SHIFT = std::endian::native == std::endian::little ? 0 : 48;
    const std::uint64_t copiedBits = std::uint64_t(c) << FIRST_UNIT_SHIFT;
    std::uint64_t escapeBits;
    std::memcpy(&escapeBits, &ESCAPES[c], sizeof(Chunk));
    const std::uint64_t bits = bCopied ? copiedBits : escapeBits;
    std::memcpy(p, &bits, sizeof(Chunk));
    return p + (bCopied ? 1 : 3);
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
/// unit of the text and SCRATCH_SLACK more; returns the end of what it wrote.
char16_t* writeEncoded(std::u16string_view text, const CopiedCharacters& isCopied, char16_t* p) {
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
            p = putFourBytes(p,
                             0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(s[1]) - 0xDC00));
            ++s;
        } else
            p = putThreeBytes(p, REPLACEMENT_CHARACTER);
    }
    return p;
}

} // namespace

OUString rtl_uriEncode(const OUString& rText, const bool (&aCharClass)[128],
                       rtl_UriEncodeMechanism eMechanism, rtl_TextEncoding eCharset) {
    if (eMechanism != rtl_UriEncodeIgnoreEscapes)
        throw IllegalArgumentException("rtl_uriEncode: unknown escape mechanism", {}, 2);
    if (eCharset != RTL_TEXTENCODING_UTF8)
        throw IllegalArgumentException("rtl_uriEncode: only UTF-8 (76) is supported", {}, 3);
    const std::u16string_view text = rText.view();
    // Search terms are short: their escapes are written on the stack. A long text gets a
    // scratch buffer of its own, sized once for the worst case.
    char16_t aShortScratch[SHORT_TEXT_UNITS * MAX_UNITS_PER_UNIT + SCRATCH_SLACK];
    std::unique_ptr<char16_t[]> pLongScratch;
    char16_t* pScratch = aShortScratch;
    if (text.size() > SHORT_TEXT_UNITS) {
        pLongScratch = std::make_unique_for_overwrite<char16_t[]>(text.size() * MAX_UNITS_PER_UNIT +
                                                                  SCRATCH_SLACK);
        pScratch = pLongScratch.get();
    }
    const std::size_t length =
        writeEncoded(text, CopiedCharacters(aCharClass), pScratch) - pScratch;
    if (length == text.size())
        return rText; // nothing was escaped: share the text itself
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw RuntimeException("rtl_uriEncode: the encoded text is too long for a string");
    return OUString(std::u16string_view(pScratch, length));
}

} // namespace vost
