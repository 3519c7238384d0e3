// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "TextSpan.hxx"

#include <vost/Reference.hxx>

namespace workbench {

class TextBody;

/// A stretch of a body's text that keeps its place while the text around it is edited: an
/// anchor that stays and a position that moves (as a cursor's), both moved by every edit.
/// Registered with its body for its whole life; it holds the body, so the body outlives it.
class TrackedSpan {
public:
    TrackedSpan(vost::Reference<TextBody> xBody, std::int32_t nAnchor, std::int32_t nPosition);
    TrackedSpan(const TrackedSpan&) = delete;
    TrackedSpan& operator=(const TrackedSpan&) = delete;
    virtual ~TrackedSpan();

    TextBody& body() const { return *m_xBody.get(); }
    const vost::Reference<TextBody>& bodyReference() const { return m_xBody; }
    TextSpan span() const;
    std::int32_t anchor() const { return m_nAnchor; }
    std::int32_t position() const { return m_nPosition; }
    void place(std::int32_t nAnchor, std::int32_t nPosition);
    void followEdit(std::int32_t nStart, std::int32_t nEnd, std::int32_t nLength);

private:
    vost::Reference<TextBody> m_xBody;
    std::int32_t m_nAnchor;
    std::int32_t m_nPosition;
};

} // namespace workbench
