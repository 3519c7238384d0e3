// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ParagraphBoundaries.hxx"
#include "ParagraphSegmenter.hxx"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace workbench {

/// Where characters and words begin and end in a text of paragraphs, as ICU finds them for the
/// text's language (see ParagraphSegmenter); all queries take UTF-16 offsets. A paragraph is
/// segmented when a query first reaches it, and its boundaries are kept until an edit touches
/// it, so a query after an edit costs what its paragraph costs, whatever the text's length. In a
/// paragraph too long for that, each query asks ICU around its offset alone.
class TextBoundaries {
public:
    /// `rText` is the text these boundaries belong to; it must outlive them, and each edit of
    /// it must be followed by followEdit.
    TextBoundaries(const std::u16string& rText, std::string locale);
    TextBoundaries(const TextBoundaries&) = delete;
    TextBoundaries& operator=(const TextBoundaries&) = delete;

    // Each query raises vost::RuntimeException when ICU cannot segment the text.

    /// The character boundary before `nPos` (0 at the start).
    std::int32_t previousCharacter(std::int32_t nPos) const;
    /// The character boundary after `nPos` (the text's length at the end).
    std::int32_t nextCharacter(std::int32_t nPos) const;

    /// Whether a word begins at `nPos`.
    bool isStartOfWord(std::int32_t nPos) const;
    /// Whether a word ends at `nPos`.
    bool isEndOfWord(std::int32_t nPos) const;
    /// The start of the word that `nPos` is in, begins or ends; none outside words.
    std::optional<std::int32_t> startOfWord(std::int32_t nPos) const;
    /// The end of the word that `nPos` is in, begins or ends; none outside words.
    std::optional<std::int32_t> endOfWord(std::int32_t nPos) const;

    /// Forgets the paragraphs that replacing [nStart, nEnd) of the text by `nLength` code units
    /// changed, joined or split, and moves the others along. Called after the edit.
    void followEdit(std::int32_t nStart, std::int32_t nEnd, std::int32_t nLength);

    /// How many code units of text have been segmented so far, for watching that an edit
    /// makes only the paragraphs it touched be segmented again.
    std::int64_t segmentedLength() const { return m_nSegmentedLength; }

private:
    using Segment = ParagraphBoundaries::Segment;

    /// A paragraph whose boundaries are known, from `start` to the end of its break.
    struct KnownParagraph {
        std::int32_t start;
        ParagraphBoundaries boundaries;
        std::int32_t end() const { return start + boundaries.length(); }
    };

    std::int32_t length() const { return static_cast<std::int32_t>(m_rText.size()); }
    /// The word that holds `nPos` inside, else the one that begins there, else the one that
    /// ends there. Where two words touch (as in Japanese), the one that begins there wins.
    std::optional<Segment> wordAround(std::int32_t nPos) const;
    /// The segment with start <= nPos < end, in offsets of the text.
    std::optional<Segment> segmentAt(std::int32_t nPos) const;
    std::optional<Segment> segmentStartingAt(std::int32_t nPos) const;
    std::optional<Segment> segmentEndingAt(std::int32_t nPos) const;
    /// The paragraph that holds `nPos`, for 0 <= nPos < length(), segmented if not yet known;
    /// null when it is too long to be segmented whole.
    const KnownParagraph* shortParagraphAt(std::int32_t nPos) const;
    /// Whether the edit of [nStart, nEnd) changed `rParagraph` or where it ends.
    bool isTouchedByEdit(const KnownParagraph& rParagraph, std::int32_t nStart,
                         std::int32_t nEnd) const;

    const std::u16string& m_rText;
    mutable ParagraphSegmenter m_aSegmenter;
    /// In text order, never overlapping.
    mutable std::vector<KnownParagraph> m_aKnownParagraphs;
    mutable std::int64_t m_nSegmentedLength = 0;
};

} // namespace workbench
