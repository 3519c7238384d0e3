// SPDX-License-Identifier: Apache-2.0
#include "TemplateFilling.hxx"

#include <vost/OUStringBuffer.hxx>

#include <algorithm>

using namespace vost;

// Collects replacements first and builds the text once at the end, so positions always refer to
// the unchanged template. Fill each placeholder at most once: a second fill would record the same
// position again, and result() needs ranges that do not overlap.
bool TemplateFilling::contains(const OUString& rPlaceHolder) const {
    return m_rTemplate.indexOf(rPlaceHolder) >= 0;
}

void TemplateFilling::fill(const OUString& rPlaceHolder, const OUString& rValue) {
    const std::int32_t nPos = m_rTemplate.indexOf(rPlaceHolder);
    if (nPos >= 0)
        m_aFills.push_back({nPos, rPlaceHolder.getLength(), rValue});
}

OUString TemplateFilling::result() {
    // Different placeholders never overlap: each starts with "$(" and ends with ")".
    std::sort(m_aFills.begin(), m_aFills.end(),
              [](const Fill& a, const Fill& b) { return a.nPos < b.nPos; });
    OUStringBuffer aResult(m_rTemplate.getLength());
    std::int32_t nDone = 0;
    // For "a$(2)b" filled with "x", the fill has nPos 1 and nLength 4: "a" and "x" are appended,
    // nDone becomes 5, and "b" follows after the loop.
    for (const Fill& rFill : m_aFills) {
        aResult.append(m_rTemplate.view().substr(static_cast<std::size_t>(nDone),
                                                 static_cast<std::size_t>(rFill.nPos - nDone)));
        aResult.append(rFill.aValue);
        nDone = rFill.nPos + rFill.nLength;
    }
    aResult.append(m_rTemplate.view().substr(static_cast<std::size_t>(nDone)));
    return aResult.makeStringAndClear();
}
