// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "TextSpan.hxx"

#include <vost/OUString.hxx>

#include <vector>

namespace workbench {

/// One link in a text: the stretch it covers and where it leads.
struct Hyperlink {
    TextSpan span;
    vost::OUString url;
};

/// The links of one text, in text order and never overlapping, as a text attribute: setting a
/// link on a stretch replaces whatever links covered it there.
class Hyperlinks {
public:
    /// Makes `rSpan` one link to `rUrl`; an empty URL removes links from the stretch. Parts of
    /// earlier links outside the stretch stay links. Nothing happens for an empty stretch.
    void set(const TextSpan& rSpan, const vost::OUString& rUrl);
    /// The URL when all of `rSpan` lies in one link, else empty.
    vost::OUString urlOf(const TextSpan& rSpan) const;
    /// Moves the links along with the text where [nStart, nEnd) was replaced by nLength units.
    void followEdit(std::int32_t nStart, std::int32_t nEnd, std::int32_t nLength);
    const std::vector<Hyperlink>& all() const { return m_aLinks; }

private:
    void removeFrom(const TextSpan& rSpan);

    std::vector<Hyperlink> m_aLinks;
};

} // namespace workbench
