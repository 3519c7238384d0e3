// SPDX-License-Identifier: Apache-2.0
#include "ParagraphSegmenter.hxx"

#include <vost/Exceptions.hxx>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

namespace workbench {

using namespace vost;

namespace {
using BreakIteratorMaker = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

[[noreturn]] void cannotSegment(const std::string& rLocale, UErrorCode status) {
    throw RuntimeException(OUString::fromUtf8(std::string("no text boundaries for locale '") +
                                              rLocale + "': " + u_errorName(status)));
}

std::unique_ptr<icu::BreakIterator> makeIterator(BreakIteratorMaker make,
                                                 const std::string& rLocale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(make(icu::Locale(rLocale.c_str()), status));
    if (U_FAILURE(status) || !iterator)
        cannotSegment(rLocale, status);
    return iterator;
}

/// Sets `rIterator` on `aText` (without copying it) for the life of this object, and on an
/// empty text after it, so that no iterator keeps a pointer into a text that an edit may move.
class IteratorOnText {
public:
    IteratorOnText(icu::BreakIterator& rIterator, std::u16string_view aText, UErrorCode& rStatus)
        : m_rIterator(rIterator) {
        setText(aText, rStatus);
    }
    ~IteratorOnText() {
        UErrorCode status = U_ZERO_ERROR;
        setText({}, status);
    }
    IteratorOnText(const IteratorOnText&) = delete;
    IteratorOnText& operator=(const IteratorOnText&) = delete;

private:
    void setText(std::u16string_view aText, UErrorCode& rStatus) {
        UText text = UTEXT_INITIALIZER;
        utext_openUChars(&text, aText.data(), static_cast<std::int64_t>(aText.size()), &rStatus);
        // The iterator keeps its own shallow clone of `text`.
        m_rIterator.setText(&text, rStatus);
        utext_close(&text);
    }

    icu::BreakIterator& m_rIterator;
};

/// Every boundary `rIterator` finds in `aText`, with the rule status of the segment it ends
/// (the first boundary, 0, ends none and gets status 0).
template <class OnBoundary>
void forEachBoundary(icu::BreakIterator& rIterator, std::u16string_view aText,
                     const std::string& rLocale, OnBoundary onBoundary) {
    UErrorCode status = U_ZERO_ERROR;
    const IteratorOnText onText(rIterator, aText, status);
    if (U_FAILURE(status))
        cannotSegment(rLocale, status);
    for (std::int32_t nPos = rIterator.first(); nPos != icu::BreakIterator::DONE;
         nPos = rIterator.next())
        onBoundary(nPos, nPos == 0 ? 0 : rIterator.getRuleStatus());
}

/// What `ask` finds with `rIterator` set on `aText`.
template <class Ask>
auto askAt(const std::unique_ptr<icu::BreakIterator>& rIterator, std::u16string_view aText,
           const std::string& rLocale, Ask ask) {
    UErrorCode status = U_ZERO_ERROR;
    const IteratorOnText onText(*rIterator, aText, status);
    if (U_FAILURE(status))
        cannotSegment(rLocale, status);
    return ask(*rIterator);
}
} // namespace

struct ParagraphSegmenter::Iterators {
    std::unique_ptr<icu::BreakIterator> characters;
    std::unique_ptr<icu::BreakIterator> words;
};

ParagraphSegmenter::ParagraphSegmenter(std::string locale) : m_sLocale(std::move(locale)) {}

ParagraphSegmenter::~ParagraphSegmenter() = default;

ParagraphSegmenter::Iterators& ParagraphSegmenter::iterators() {
    if (!m_pIterators)
        m_pIterators = std::make_unique<Iterators>(
            Iterators{makeIterator(&icu::BreakIterator::createCharacterInstance, m_sLocale),
                      makeIterator(&icu::BreakIterator::createWordInstance, m_sLocale)});
    return *m_pIterators;
}

ParagraphBoundaries ParagraphSegmenter::segment(std::u16string_view aParagraph) {
    iterators();
    std::vector<std::int32_t> aCharacterStops;
    forEachBoundary(*m_pIterators->characters, aParagraph, m_sLocale,
                    [&](std::int32_t nPos, std::int32_t) { aCharacterStops.push_back(nPos); });
    std::vector<ParagraphBoundaries::Segment> aSegments;
    std::int32_t nSegmentStart = 0;
    forEachBoundary(*m_pIterators->words, aParagraph, m_sLocale,
                    [&](std::int32_t nPos, std::int32_t nStatus) {
                        if (nPos == 0)
                            return;
                        aSegments.push_back({nSegmentStart, nPos, nStatus >= UBRK_WORD_NONE_LIMIT});
                        nSegmentStart = nPos;
                    });
    return ParagraphBoundaries(std::move(aCharacterStops), std::move(aSegments));
}

ParagraphBoundaries::Segment ParagraphSegmenter::segmentAround(std::u16string_view aText,
                                                               std::int32_t nPos) {
    return askAt(iterators().words, aText, m_sLocale, [nPos](icu::BreakIterator& rWords) {
        const std::int32_t nEnd = rWords.following(nPos);
        // The rule status is that of the segment the boundary just reached ends.
        const bool bWord = rWords.getRuleStatus() >= UBRK_WORD_NONE_LIMIT;
        return ParagraphBoundaries::Segment{rWords.previous(), nEnd, bWord};
    });
}

std::int32_t ParagraphSegmenter::previousCharacter(std::u16string_view aText, std::int32_t nPos) {
    return askAt(iterators().characters, aText, m_sLocale, [nPos](icu::BreakIterator& rCharacters) {
        // ICU moves an offset inside a surrogate pair to the pair's start first, so the
        // boundary it gives may lie before the last one before `nPos`.
        std::int32_t nBefore = rCharacters.preceding(nPos);
        for (std::int32_t nNext = rCharacters.next();
             nNext != icu::BreakIterator::DONE && nNext < nPos; nNext = rCharacters.next())
            nBefore = nNext;
        return nBefore;
    });
}

std::int32_t ParagraphSegmenter::nextCharacter(std::u16string_view aText, std::int32_t nPos) {
    return askAt(iterators().characters, aText, m_sLocale,
                 [nPos](icu::BreakIterator& rCharacters) { return rCharacters.following(nPos); });
}

} // namespace workbench
