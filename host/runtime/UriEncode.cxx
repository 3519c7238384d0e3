// The encoder sizes its output exactly in a first pass and then converts and escapes in one
// second pass, so a search term costs one allocation and no intermediate UTF-8 copy.
#include <vost/Exceptions.hxx>
#include <vost/OUStringBuffer.hxx>
#include <vost/UriEncode.hxx>

#include <array>
#include <cstddef>
#include <cstring>
#include <limits>

namespace vost {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

/// "%XX" for every byte value, so an escape is one table read and one small copy.
struct Escape {
    char16_t units[3];
};
constexpr std::array<Escape, 256> ESCAPES = [] {
    constexpr char16_t HEX_DIGITS[] = u"0123456789ABCDEF";
    std::array<Escape, 256> escapes{};
    for (unsigned byte = 0; byte < 256; ++byte)
        escapes[byte] = Escape{{u'%', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]}};
    return escapes;
}();

/// The ASCII characters copied as they are: the table's, less the percent sign, which would
/// otherwise read as the start of an escape.
class CopiedCharacters {
public:
    explicit CopiedCharacters(const bool (&aCharClass)[128]) : m_rCharClass(aCharClass) {}
    bool operator()(char16_t c) const { return c < 0x80 && m_rCharClass[c] && c != u'%'; }

private:
    const bool (&m_rCharClass)[128];
};

/// Whether a surrogate pair starts at `s`; then it is one code point of four UTF-8 bytes.
bool startsPair(const char16_t* s, const char16_t* end) {
    return isHighSurrogate(s[0]) && s + 1 != end && isLowSurrogate(s[1]);
}

/// The encoded length of the text: what the writing pass below produces.
std::size_t encodedLength(std::u16string_view text, const CopiedCharacters& isCopied) {
    std::size_t length = 0;
    const char16_t* const end = text.data() + text.size();
    for (const char16_t* s = text.data(); s != end; ++s) {
        const char16_t c = *s;
        if (c < 0x80)
            length += isCopied(c) ? 1 : 3;
        else if (c < 0x800)
            length += 6;
        else if (!isSurrogate(c))
            length += 9;
        else if (startsPair(s, end)) {
            length += 12;
            ++s;
        } else
            length += 9; // U+FFFD
    }
    return length;
}

char16_t* putByte(char16_t* p, unsigned byte) {
    std::memcpy(p, ESCAPES[byte].units, sizeof(Escape));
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

/// Converts and escapes `text` into `p`, which has room for exactly encodedLength(text).
void writeEncoded(std::u16string_view text, const CopiedCharacters& isCopied, char16_t* p) {
    const char16_t* const end = text.data() + text.size();
    for (const char16_t* s = text.data(); s != end; ++s) {
        const char16_t c = *s;
        if (c < 0x80) {
            if (isCopied(c))
                *p++ = c;
            else
                p = putByte(p, c);
        } else if (c < 0x800) {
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
}

} // namespace

OUString rtl_uriEncode(const OUString& rText, const bool (&aCharClass)[128],
                       rtl_UriEncodeMechanism eMechanism, rtl_TextEncoding eCharset) {
    if (eMechanism != rtl_UriEncodeIgnoreEscapes)
        throw IllegalArgumentException("rtl_uriEncode: unknown escape mechanism", {}, 2);
    if (eCharset != RTL_TEXTENCODING_UTF8)
        throw IllegalArgumentException("rtl_uriEncode: only UTF-8 (76) is supported", {}, 3);
    const CopiedCharacters isCopied(aCharClass);
    const std::size_t length = encodedLength(rText.view(), isCopied);
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw RuntimeException("rtl_uriEncode: the encoded text is too long for a string");
    if (length == static_cast<std::size_t>(rText.getLength()))
        return rText; // nothing to escape: share the text itself
    OUStringBuffer buffer(0);
    writeEncoded(rText.view(), isCopied,
                 buffer.appendUninitialized(static_cast<std::int32_t>(length)));
    return buffer.makeStringAndClear();
}

} // namespace vost
