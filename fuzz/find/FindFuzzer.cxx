// SPDX-License-Identifier: Apache-2.0
// The host's find against the plain matcher of ReferenceTextSearch.hxx: both must find the same
// stretch, from the same start, with and without wrapping. The input's first byte picks the
// start, its second the length of the term; every further byte is one code unit of the term and
// then of the text, mostly from an alphabet of letters whose case variants differ in their code
// units (k and the Kelvin sign, s and the long s, sharp s, iota forms, a Deseret pair) with
// paragraph breaks and lone surrogates, otherwise the byte itself.
#include <ReferenceTextSearch.hxx>

#include <services/documents/text/TextSearch.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr char16_t ALPHABET[] = {u'k',      u'K',      u'\u212A', u's',      u'S',      u'\u017F',
                                 u'\u00DF', u'\u1E9E', u'\u03B9', u'\u0399', u'\u1FBE', u'\u0345',
                                 u'\n',     u' ',      0xD801,    0xDC00,    0xDC28,    u'a'};
constexpr std::size_t ALPHABET_SIZE = sizeof(ALPHABET) / sizeof(ALPHABET[0]);

char16_t unitOf(std::uint8_t nByte) {
    return nByte < 0x80 ? ALPHABET[nByte % ALPHABET_SIZE] : static_cast<char16_t>(nByte - 0x40);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    if (nSize < 2)
        return 0;
    std::u16string aTerm;
    std::u16string aText;
    const std::size_t nTermLength = pData[1] % 6;
    for (std::size_t n = 2; n < nSize; ++n)
        (n - 2 < nTermLength ? aTerm : aText).push_back(unitOf(pData[n]));
    const std::int32_t nFrom = static_cast<std::int32_t>(pData[0] % (aText.size() + 3)) - 1;
    if (workbench::findOccurrence(aText, aTerm, nFrom) !=
            testing_support::referenceFind(aText, aTerm, nFrom) ||
        workbench::findOccurrenceWrapping(aText, aTerm, nFrom) !=
            testing_support::referenceFindWrapping(aText, aTerm, nFrom))
        std::abort();
    return 0;
}
