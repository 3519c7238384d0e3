// SPDX-License-Identifier: Apache-2.0
#include "TextBoundaries.hxx"

#include "TextSpan.hxx"

#include <algorithm>

namespace workbench {

namespace {
/// A paragraph is segmented whole, and its boundaries kept, only up to this length; the
/// boundaries in a longer one are asked of ICU around each offset, so that the first query in a
/// paragraph of megabytes does not wait for all of it.
constexpr std::int32_t LONGEST_SEGMENTED_PARAGRAPH = 2048;

/// The paragraph of `rText` that holds `nPos` (< the text's length), with the break that ends
/// it; none when it is longer than `nLongest`, which is found without reading further.
std::optional<TextSpan> paragraphAround(const std::u16string& rText, std::int32_t nPos,
                                        std::int32_t nLongest) {
    const std::u16string_view aText(rText);
    const auto nPosition = static_cast<std::size_t>(nPos);
    // Looks back at most `nLongest` units: for `nPos` 5000 and 2048 units, the window starts at
    // 2952.
    const auto nLookBackFrom = static_cast<std::size_t>(std::max(nPos - nLongest, 0));
    // The window ends before `nPos`, so a break at `nPos` itself counts as the end of its own
    // paragraph and not as the one before it.
    const std::size_t nBreakBefore =
        aText.substr(nLookBackFrom, nPosition - nLookBackFrom).rfind(PARAGRAPH_BREAK);
    // A full window without a break means at least `nLongest` units come before `nPos` in the
    // paragraph, which is one too many once `nPos` is counted.
    if (nBreakBefore == aText.npos && nLookBackFrom > 0)
        return std::nullopt;
    // The break was found relative to the window, so the window's start is added back.
    const std::size_t nStart = nBreakBefore == aText.npos ? 0 : nLookBackFrom + nBreakBefore + 1;
    const std::size_t nLimit = std::min(aText.size(), nStart + static_cast<std::size_t>(nLongest));
    // Cutting only the tail off keeps offsets those of the whole text, and the limit keeps the
    // search from running through a huge paragraph.
    const std::size_t nBreakAfter = aText.substr(0, nLimit).find(PARAGRAPH_BREAK, nPosition);
    // Reaching the limit without a break is acceptable only at the end of the text, where the last
    // paragraph has none.
    if (nBreakAfter == aText.npos && nLimit < aText.size())
        return std::nullopt;
    const std::size_t nEnd = nBreakAfter == aText.npos ? aText.size() : nBreakAfter + 1;
    return TextSpan{static_cast<std::int32_t>(nStart), static_cast<std::int32_t>(nEnd)};
}
} // namespace

TextBoundaries::TextBoundaries(const std::u16string& rText, std::string locale)
    : m_rText(rText), m_aSegmenter(std::move(locale)) {}

std::int32_t TextBoundaries::previousCharacter(std::int32_t nPos) const {
    if (nPos <= 0)
        return 0;
    if (nPos > length())
        return length();
    // Asks for the paragraph of the unit before `nPos`, as the character ending at a paragraph's
    // start is the previous paragraph's break. In "ab\ncd", offset 3 looks up offset 2 and gives
    // 2.
    const KnownParagraph* pParagraph = shortParagraphAt(nPos - 1);
    if (!pParagraph)
        return m_aSegmenter.previousCharacter(m_rText, nPos);
    return pParagraph->start + pParagraph->boundaries.previousCharacter(nPos - pParagraph->start);
}

std::int32_t TextBoundaries::nextCharacter(std::int32_t nPos) const {
    if (nPos < 0)
        return 0;
    // Also keeps the offset below the length, which shortParagraphAt and the table lookup both
    // require.
    if (nPos >= length())
        return length();
    const KnownParagraph* pParagraph = shortParagraphAt(nPos);
    // The segmenter gets the whole text here, so its answer is already a text offset and no
    // paragraph start is added.
    if (!pParagraph)
        return m_aSegmenter.nextCharacter(m_rText, nPos);
    return pParagraph->start + pParagraph->boundaries.nextCharacter(nPos - pParagraph->start);
}

bool TextBoundaries::isStartOfWord(std::int32_t nPos) const {
    const std::optional<Segment> segment = segmentStartingAt(nPos);
    return segment && segment->isWord;
}

bool TextBoundaries::isEndOfWord(std::int32_t nPos) const {
    const std::optional<Segment> segment = segmentEndingAt(nPos);
    return segment && segment->isWord;
}

// Shares wordAround with endOfWord, so both describe the same word when asked about the same
// offset.
std::optional<std::int32_t> TextBoundaries::startOfWord(std::int32_t nPos) const {
    const std::optional<Segment> word = wordAround(nPos);
    return word ? std::optional<std::int32_t>(word->start) : std::nullopt;
}

std::optional<std::int32_t> TextBoundaries::endOfWord(std::int32_t nPos) const {
    const std::optional<Segment> word = wordAround(nPos);
    return word ? std::optional<std::int32_t>(word->end) : std::nullopt;
}

void TextBoundaries::followEdit(std::int32_t nStart, std::int32_t nEnd, std::int32_t nLength) {
    // Runs before any start is shifted, because the test compares starts and ends from before the
    // edit with the old range.
    std::erase_if(m_aKnownParagraphs, [&](const KnownParagraph& rParagraph) {
        return isTouchedByEdit(rParagraph, nStart, nEnd);
    });
    // Replacing [2, 5) by one unit moves a paragraph that started at 10 to 8. All moved paragraphs
    // shift equally, so the order holds.
    for (KnownParagraph& rParagraph : m_aKnownParagraphs)
        if (rParagraph.start > nEnd)
            rParagraph.start += nLength - (nEnd - nStart);
}

std::optional<TextBoundaries::Segment> TextBoundaries::wordAround(std::int32_t nPos) const {
    if (std::optional<Segment> segment = segmentAt(nPos); segment && segment->isWord)
        return segment;
    // Covers an offset just behind a word: in "foo bar", offset 3 lies in the space, so the
    // segment ending there, "foo", is taken.
    std::optional<Segment> before = segmentEndingAt(nPos);
    return before && before->isWord ? before : std::nullopt;
}

std::optional<TextBoundaries::Segment> TextBoundaries::segmentAt(std::int32_t nPos) const {
    if (nPos < 0 || nPos >= length())
        return std::nullopt;
    const KnownParagraph* pParagraph = shortParagraphAt(nPos);
    if (!pParagraph)
        return m_aSegmenter.segmentAround(m_rText, nPos);
    const Segment& rSegment = pParagraph->boundaries.segmentAt(nPos - pParagraph->start);
    return Segment{pParagraph->start + rSegment.start, pParagraph->start + rSegment.end,
                   rSegment.isWord};
}

std::optional<TextBoundaries::Segment> TextBoundaries::segmentStartingAt(std::int32_t nPos) const {
    std::optional<Segment> segment = segmentAt(nPos);
    return segment && segment->start == nPos ? segment : std::nullopt;
}

std::optional<TextBoundaries::Segment> TextBoundaries::segmentEndingAt(std::int32_t nPos) const {
    // At offset 0 this asks for -1, which segmentAt answers with none.
    std::optional<Segment> segment = segmentAt(nPos - 1);
    return segment && segment->end == nPos ? segment : std::nullopt;
}

const TextBoundaries::KnownParagraph* TextBoundaries::shortParagraphAt(std::int32_t nPos) const {
    auto it = std::upper_bound(
        m_aKnownParagraphs.begin(), m_aKnownParagraphs.end(), nPos,
        [](std::int32_t n, const KnownParagraph& rParagraph) { return n < rParagraph.start; });
    // Known paragraphs may have gaps between them, so the last one starting at or before `nPos`
    // must also reach past it.
    if (it != m_aKnownParagraphs.begin() && nPos < (it - 1)->end())
        return &*(it - 1);
    const std::optional<TextSpan> paragraph =
        paragraphAround(m_rText, nPos, LONGEST_SEGMENTED_PARAGRAPH);
    if (!paragraph)
        return nullptr;
    // If this raises, nothing has been inserted yet and the known paragraphs stay as they were.
    ParagraphBoundaries boundaries = m_aSegmenter.segment(std::u16string_view(m_rText).substr(
        static_cast<std::size_t>(paragraph->start), static_cast<std::size_t>(paragraph->length())));
    m_nSegmentedLength += paragraph->length();
    // Inserting at `it` keeps the text order that the search relies on. It may also move the other
    // entries, so a pointer from an earlier call must not be used after this one.
    return &*m_aKnownParagraphs.insert(it, KnownParagraph{paragraph->start, std::move(boundaries)});
}

bool TextBoundaries::isTouchedByEdit(const KnownParagraph& rParagraph, std::int32_t nStart,
                                     std::int32_t nEnd) const {
    // A paragraph wholly behind the edit keeps the break before it; one wholly before keeps
    // its text, and its end too when that is a break (text inserted there starts the next).
    const bool bBehind = rParagraph.start > nEnd;
    // A known paragraph holds at least one unit, so `end() - 1` is valid. When the paragraph ends
    // by `nStart`, that unit lies before the edit and reads the same in the changed text.
    const bool bBefore = rParagraph.end() <= nStart &&
                         m_rText[static_cast<std::size_t>(rParagraph.end() - 1)] == PARAGRAPH_BREAK;
    return !bBehind && !bBefore;
}

} // namespace workbench
