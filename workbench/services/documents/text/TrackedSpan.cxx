// SPDX-License-Identifier: Apache-2.0
#include "TrackedSpan.hxx"

#include "TextBody.hxx"

#include <algorithm>

namespace workbench {

using namespace vost;

TrackedSpan::TrackedSpan(Reference<TextBody> xBody, std::int32_t nAnchor, std::int32_t nPosition)
    : m_xBody(std::move(xBody)), m_nAnchor(nAnchor), m_nPosition(nPosition) {
    // The member is used here because xBody has already been moved from.
    m_xBody->track(this);
}

// The member reference is released only after this body has run, so the text body still exists
// when it is told.
TrackedSpan::~TrackedSpan() { m_xBody->untrack(this); }

TextSpan TrackedSpan::span() const {
    // The position may lie before the anchor: anchor 7 and position 3 give the span 3 to 7.
    return {std::min(m_nAnchor, m_nPosition), std::max(m_nAnchor, m_nPosition)};
}

void TrackedSpan::place(std::int32_t nAnchor, std::int32_t nPosition) {
    const std::int32_t nLength = m_xBody->length();
    m_nAnchor = std::clamp(nAnchor, 0, nLength);
    m_nPosition = std::clamp(nPosition, 0, nLength);
}

void TrackedSpan::followEdit(std::int32_t nStart, std::int32_t nEnd, std::int32_t nLength) {
    m_nAnchor = pointAfterEdit(m_nAnchor, nStart, nEnd, nLength);
    m_nPosition = pointAfterEdit(m_nPosition, nStart, nEnd, nLength);
}

} // namespace workbench
