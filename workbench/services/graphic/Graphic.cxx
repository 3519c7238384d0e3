// SPDX-License-Identifier: Apache-2.0
#include "Graphic.hxx"

namespace workbench {

using namespace vost;

Graphic::Graphic(const std::shared_ptr<HostContext>& pHost, OUString aSourceURL,
                 std::int32_t nWidth, std::int32_t nHeight)
    : m_pHost(pHost), m_aSourceURL(std::move(aSourceURL)), m_nWidth(nWidth), m_nHeight(nHeight) {}

std::int32_t Graphic::getWidth() {
    // The host is held weakly, so liveHost has to supply it before the call can be journaled. The
    // size was fixed at construction; the image is not read again.
    liveHost(m_pHost)->enter("Graphic.getWidth", m_aSourceURL);
    return m_nWidth;
}

std::int32_t Graphic::getHeight() {
    liveHost(m_pHost)->enter("Graphic.getHeight", m_aSourceURL);
    return m_nHeight;
}

} // namespace workbench
