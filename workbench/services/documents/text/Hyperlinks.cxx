// SPDX-License-Identifier: Apache-2.0
#include "Hyperlinks.hxx"

#include <algorithm>

namespace workbench {

using namespace vost;

// Keeps links sorted and disjoint by clearing a stretch before linking it: removeFrom cuts the old
// links back, then the new one goes in before the first link that starts at or after its end.
// followEdit shifts both ends of each link after a text change and drops links left with no text.
void Hyperlinks::set(const TextSpan& rSpan, const OUString& rUrl) {
    if (rSpan.isCollapsed())
        return;
    removeFrom(rSpan);
    if (rUrl.isEmpty())
        return;
    auto it = std::find_if(m_aLinks.begin(), m_aLinks.end(),
                           [&](const Hyperlink& rLink) { return rLink.span.start >= rSpan.end; });
    m_aLinks.insert(it, Hyperlink{rSpan, rUrl});
}

OUString Hyperlinks::urlOf(const TextSpan& rSpan) const {
    // Touching links are not joined, even with the same URL, so a stretch that spans two of them
    // gives an empty result.
    for (const Hyperlink& rLink : m_aLinks)
        if (rLink.span.contains(rSpan))
            return rLink.url;
    return OUString();
}

void Hyperlinks::followEdit(std::int32_t nStart, std::int32_t nEnd, std::int32_t nLength) {
    for (Hyperlink& rLink : m_aLinks) {
        rLink.span.start = pointAfterEdit(rLink.span.start, nStart, nEnd, nLength);
        rLink.span.end = pointAfterEdit(rLink.span.end, nStart, nEnd, nLength);
    }
    std::erase_if(m_aLinks, [](const Hyperlink& rLink) { return rLink.span.isCollapsed(); });
}

void Hyperlinks::removeFrom(const TextSpan& rSpan) {
    std::vector<Hyperlink> kept;
    for (const Hyperlink& rLink : m_aLinks) {
        // Both tests can hold for one link: cutting [4, 6) out of [2, 10) keeps [2, 4) and [6,
        // 10), each with the old URL. A link wholly outside the stretch passes just one test and
        // is kept whole.
        if (rLink.span.start < rSpan.start)
            kept.push_back({{rLink.span.start, std::min(rLink.span.end, rSpan.start)}, rLink.url});
        if (rLink.span.end > rSpan.end)
            kept.push_back({{std::max(rLink.span.start, rSpan.end), rLink.span.end}, rLink.url});
    }
    m_aLinks.swap(kept);
}

} // namespace workbench
