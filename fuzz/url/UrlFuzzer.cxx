// SPDX-License-Identifier: Apache-2.0
// Feeds arbitrary UTF-16 (lone surrogates included) to the URI encoder and checks what a
// browser relies on: only copied characters and "%XX" escapes come out, nothing is escaped
// that could have been copied, and the escapes decode to the term's UTF-8, with U+FFFD for a
// surrogate that has no partner. The same input, split at its first U+0000 into a template
// and a term, goes through ReplacePlaceHolders on a stand-in host.
#include <TestHost.hxx>
#include <menu/MenuExtender.hxx>

#include <vost/UriEncode.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vost;

namespace {

[[noreturn]] void broken(const char* property) {
    std::fprintf(stderr, "fuzz_url: property broken: %s\n", property);
    std::abort();
}

bool isCopied(char16_t c) { return c < 0x80 && MenuExtender::ENCODETABLE[c] && c != u'%'; }

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1; // lower-case digits are not what the encoder writes
}

/// The bytes the encoded text stands for; checks each character on the way.
std::string decodeChecked(std::u16string_view encoded) {
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char16_t c = encoded[i];
        if (c != u'%') {
            if (!isCopied(c))
                broken("a character outside the table was not escaped");
            bytes += char(c);
            continue;
        }
        if (i + 2 >= encoded.size())
            broken("an escape is cut short");
        const int high = hexValue(encoded[i + 1]);
        const int low = hexValue(encoded[i + 2]);
        if (high < 0 || low < 0)
            broken("an escape is not '%' and two upper-case hex digits");
        const unsigned byte = unsigned(high * 16 + low);
        if (byte < 0x80 && isCopied(char16_t(byte)))
            broken("a character of the table was escaped");
        bytes += char(byte);
        i += 2;
    }
    return bytes;
}

OUString termOf(const std::uint8_t* data, std::size_t size) {
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    return OUString(std::u16string_view(units));
}

OUString checkedEncoding(const OUString& term) {
    const OUString encoded = rtl_uriEncode(term, MenuExtender::ENCODETABLE,
                                           rtl_UriEncodeIgnoreEscapes, RTL_TEXTENCODING_UTF8);
    if (decodeChecked(encoded.view()) != term.toUtf8())
        broken("the escapes do not decode to the term's UTF-8");
    return encoded;
}

testing_support::TestHost& host() {
    static testing_support::TestHost instance;
    return instance;
}

void checkFilling(const OUString& input) {
    const std::int32_t split = input.indexOf(u'\0');
    const OUString aTemplate = split < 0 ? input : input.copy(0, split);
    const OUString term = split < 0 ? input : input.copy(split + 1);
    const OUString url = MenuExtender::ReplacePlaceHolders(aTemplate, term, host().factory());
    host().context().journal.clear(); // the journal would grow run after run
    if (aTemplate.indexOf(OUString("$(")) < 0 && !(url == aTemplate))
        broken("a template without placeholders came back changed");
    if (aTemplate.indexOf(OUString("$(2)")) >= 0 && url.indexOf(checkedEncoding(term)) < 0)
        broken("the encoded term is missing from the URL");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const OUString input = termOf(data, size);
    checkedEncoding(input);
    checkFilling(input);
    return 0;
}
