// SPDX-License-Identifier: Apache-2.0
#include "ParagraphBoundaries.hxx"

#include <algorithm>

namespace workbench {

// Answers boundary queries by binary search in two sorted tables; the searches check no bounds, so
// callers must keep offsets within the ranges the header gives.
ParagraphBoundaries::ParagraphBoundaries(std::vector<std::int32_t> aCharacterStops,
                                         std::vector<Segment> aSegments)
    : m_aCharacterStops(std::move(aCharacterStops)), m_aSegments(std::move(aSegments)) {}

std::int32_t ParagraphBoundaries::previousCharacter(std::int32_t nPos) const {
    // A stop at `nPos` itself is passed over: with stops 0, 1, 3, offset 3 gives 1.
    return *(std::lower_bound(m_aCharacterStops.begin(), m_aCharacterStops.end(), nPos) - 1);
}

std::int32_t ParagraphBoundaries::nextCharacter(std::int32_t nPos) const {
    return *std::upper_bound(m_aCharacterStops.begin(), m_aCharacterStops.end(), nPos);
}

const ParagraphBoundaries::Segment& ParagraphBoundaries::segmentAt(std::int32_t nPos) const {
    return *(std::upper_bound(m_aSegments.begin(), m_aSegments.end(), nPos,
                              [](std::int32_t n, const Segment& s) { return n < s.start; }) -
             1);
}

} // namespace workbench
