// The encoder sizes its output exactly in a first pass and then converts and escapes in one
// second pass, so a search term costs one allocation and no intermediate UTF-8 copy.
#include <vost/Exceptions.hxx>
#include <vost/OUStringBuffer.hxx>
#include <vost/UriEncode.hxx>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace vost {

namespace {

constexpr char16_t HEX_DIGITS[] = u"0123456789ABCDEF";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

/// The ASCII characters copied as they are: the table's, less the percent sign, which would
/// otherwise read as the start of an escape.
class CopiedCharacters {
public:
    explicit CopiedCharacters(const bool (&aCharClass)[128]) : m_rCharClass(aCharClass) {}
    bool operator()(char16_t c) const { return c < 0x80 && m_rCharClass[c] && c != u'%'; }

private:
    const bool (&m_rCharClass)[128];
};

/// The encoded length of the text: what the writing pass below produces.
std::size_t encodedLength(std::u16string_view text, const CopiedCharacters& isCopied) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80)
            length += isCopied(c) ? 1 : 3;
        else if (c < 0x800)
            length += 6;
        else if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            length += 12;
            ++i;
        } else
            length += 9;
    }
    return length;
}

char16_t* putByte(char16_t* p, unsigned byte) {
    p[0] = u'%';
    p[1] = HEX_DIGITS[byte >> 4];
    p[2] = HEX_DIGITS[byte & 0xF];
    return p + 3;
}

/// Writes the escapes of the UTF-8 form of one code point of two bytes or more.
char16_t* putCodePoint(char16_t* p, char32_t cp) {
    if (cp < 0x800) {
        p = putByte(p, 0xC0 | (cp >> 6));
    } else if (cp < 0x10000) {
        p = putByte(p, 0xE0 | (cp >> 12));
        p = putByte(p, 0x80 | ((cp >> 6) & 0x3F));
    } else {
        p = putByte(p, 0xF0 | (cp >> 18));
        p = putByte(p, 0x80 | ((cp >> 12) & 0x3F));
        p = putByte(p, 0x80 | ((cp >> 6) & 0x3F));
    }
    return putByte(p, 0x80 | (cp & 0x3F));
}

/// Converts and escapes `text` into `p`, which has room for exactly encodedLength(text).
void writeEncoded(std::u16string_view text, const CopiedCharacters& isCopied, char16_t* p) {
    const char16_t* s = text.data();
    const char16_t* const end = s + text.size();
    while (s != end) {
        // Runs that need no escaping are the common case; they are copied in one go.
        const char16_t* run = s;
        while (run != end && isCopied(*run))
            ++run;
        p = std::copy(s, run, p);
        if (run == end)
            break;
        s = run;
        const char16_t c = *s++;
        if (c < 0x80)
            p = putByte(p, c);
        else if (isHighSurrogate(c) && s != end && isLowSurrogate(*s))
            p = putCodePoint(p,
                             0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*s++) - 0xDC00));
        else if (isHighSurrogate(c) || isLowSurrogate(c))
            p = putCodePoint(p, REPLACEMENT_CHARACTER);
        else
            p = putCodePoint(p, c);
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
