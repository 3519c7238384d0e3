/*
 * Runs ICU's character and word iterators over the text once, in the constructor, and keeps what
 * they find in two sorted lists, so that the queries are binary searches that need neither ICU nor
 * the text. Character stops are plain offsets; word segments lie end to end over the whole text,
 * each marked as a word or not. The word queries all go through segmentAt, which finds the segment
 * holding an offset.
 */
#include "TextBoundaries.hxx"

#include <vost/Exceptions.hxx>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace workbench {

using namespace vost;

namespace {
using BreakIteratorMaker = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

/// The boundaries ICU's iterator of one kind finds in `rText`, with the rule status of the
/// segment each one ends (the first boundary, 0, ends none and gets status 0).
template <class OnBoundary>
void forEachBoundary(BreakIteratorMaker make, const icu::UnicodeString& rText,
                     const std::string& rLocale, OnBoundary onBoundary) {
    // ICU functions do nothing when handed a status that already holds a failure, so it has to
    // start out as success.
    UErrorCode status = U_ZERO_ERROR;
    // The maker hands over ownership of the iterator, which is freed here even if onBoundary
    // throws.
    std::unique_ptr<icu::BreakIterator> iterator(make(icu::Locale(rLocale.c_str()), status));
    if (U_FAILURE(status) || !iterator)
        throw RuntimeException(OUString::fromUtf8(std::string("no text boundaries for locale '") +
                                                  rLocale + "': " + u_errorName(status)));
    iterator->setText(rText);
    for (std::int32_t nPos = iterator->first(); nPos != icu::BreakIterator::DONE;
         nPos = iterator->next())
        onBoundary(nPos, nPos == 0 ? 0 : iterator->getRuleStatus());
}
} // namespace

TextBoundaries::TextBoundaries(std::u16string_view aText, const std::string& rLocale) {
    // Read-only alias: ICU only reads the text while the boundaries are found.
    const icu::UnicodeString text(false, aText.data(), static_cast<std::int32_t>(aText.size()));
    // Offset 0 is always reported, even for an empty text, so the list of stops is never empty;
    // nextCharacter relies on that when it takes the last one.
    forEachBoundary(&icu::BreakIterator::createCharacterInstance, text, rLocale,
                    [this](std::int32_t nPos, std::int32_t) { m_aCharacterStops.push_back(nPos); });
    std::int32_t nSegmentStart = 0;
    forEachBoundary(
        &icu::BreakIterator::createWordInstance, text, rLocale,
        [&](std::int32_t nPos, std::int32_t nStatus) {
            // Boundary 0 starts the first segment but ends none.
            if (nPos == 0)
                return;
            // Statuses below this limit mark spaces and punctuation. "Hi, you" gives the segments
            // 0-2 (word), 2-3, 3-4 (neither a word) and 4-7 (word).
            m_aSegments.push_back({nSegmentStart, nPos, nStatus >= UBRK_WORD_NONE_LIMIT});
            nSegmentStart = nPos;
        });
}

// Finds the last stop strictly before nPos, even if nPos lies inside a character: with stops 0, 1
// and 3, both 2 and 3 give 1.
std::int32_t TextBoundaries::previousCharacter(std::int32_t nPos) const {
    auto it = std::lower_bound(m_aCharacterStops.begin(), m_aCharacterStops.end(), nPos);
    return it == m_aCharacterStops.begin() ? 0 : *(it - 1);
}

// Finds the first stop strictly after nPos; at or beyond the end it stays at the last stop.
std::int32_t TextBoundaries::nextCharacter(std::int32_t nPos) const {
    auto it = std::upper_bound(m_aCharacterStops.begin(), m_aCharacterStops.end(), nPos);
    return it == m_aCharacterStops.end() ? m_aCharacterStops.back() : *it;
}

bool TextBoundaries::isStartOfWord(std::int32_t nPos) const {
    const Segment* pSegment = segmentStartingAt(nPos);
    return pSegment && pSegment->isWord;
}

bool TextBoundaries::isEndOfWord(std::int32_t nPos) const {
    const Segment* pSegment = segmentEndingAt(nPos);
    return pSegment && pSegment->isWord;
}

std::optional<std::int32_t> TextBoundaries::startOfWord(std::int32_t nPos) const {
    const Segment* pWord = wordAround(nPos);
    return pWord ? std::optional<std::int32_t>(pWord->start) : std::nullopt;
}

std::optional<std::int32_t> TextBoundaries::endOfWord(std::int32_t nPos) const {
    const Segment* pWord = wordAround(nPos);
    return pWord ? std::optional<std::int32_t>(pWord->end) : std::nullopt;
}

const TextBoundaries::Segment* TextBoundaries::wordAround(std::int32_t nPos) const {
    if (const Segment* pSegment = segmentAt(nPos); pSegment && pSegment->isWord)
        return pSegment;
    // Reached when nPos is at the end of the text or in a segment that is no word. In "Hi, you",
    // offset 2 is in the comma but still finds "Hi", while 3 finds nothing.
    const Segment* pBefore = segmentEndingAt(nPos);
    return pBefore && pBefore->isWord ? pBefore : nullptr;
}

const TextBoundaries::Segment* TextBoundaries::segmentAt(std::int32_t nPos) const {
    // Finds the first segment that starts after nPos; the one before it is the only one that can
    // hold nPos. The pointer returned leads into m_aSegments, which must therefore not change
    // while it is in use.
    auto it = std::upper_bound(m_aSegments.begin(), m_aSegments.end(), nPos,
                               [](std::int32_t n, const Segment& s) { return n < s.start; });
    if (it == m_aSegments.begin())
        return nullptr;
    --it;
    return nPos < it->end ? &*it : nullptr;
}

const TextBoundaries::Segment* TextBoundaries::segmentStartingAt(std::int32_t nPos) const {
    const Segment* pSegment = segmentAt(nPos);
    return pSegment && pSegment->start == nPos ? pSegment : nullptr;
}

const TextBoundaries::Segment* TextBoundaries::segmentEndingAt(std::int32_t nPos) const {
    // As segments touch, the one that ends at nPos is the one holding the unit before it. At
    // offset 0 there is none.
    const Segment* pSegment = nPos > 0 ? segmentAt(nPos - 1) : nullptr;
    return pSegment && pSegment->end == nPos ? pSegment : nullptr;
}

} // namespace workbench
