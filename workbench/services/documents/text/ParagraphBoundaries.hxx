// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <vector>

namespace workbench {

/// Where characters and words begin and end in one paragraph, together with the break that
/// ends it, as offsets from the paragraph's start. A paragraph break always ends a character and
/// a word segment, so a text's boundaries are those of its paragraphs laid end to end.
class ParagraphBoundaries {
public:
    /// A run of the paragraph between two word boundaries: a word, or the spaces and
    /// punctuation between words.
    struct Segment {
        std::int32_t start;
        std::int32_t end;
        bool isWord;
    };

    /// `aCharacterStops` rise from 0 to the paragraph's length; `aSegments` cover that stretch
    /// in order, end to end.
    ParagraphBoundaries(std::vector<std::int32_t> aCharacterStops, std::vector<Segment> aSegments);

    std::int32_t length() const { return m_aCharacterStops.back(); }
    /// The last character boundary before `nPos`, for 0 < nPos <= length().
    std::int32_t previousCharacter(std::int32_t nPos) const;
    /// The first character boundary after `nPos`, for 0 <= nPos < length().
    std::int32_t nextCharacter(std::int32_t nPos) const;
    /// The segment with start <= nPos < end, for 0 <= nPos < length().
    const Segment& segmentAt(std::int32_t nPos) const;

private:
    std::vector<std::int32_t> m_aCharacterStops;
    std::vector<Segment> m_aSegments;
};

} // namespace workbench
