// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/graphic/XGraphic.hxx>

#include <cstdint>
#include <memory>

namespace workbench {

/// An image the host loaded: its size, and the URL it came from, for the host to show what a
/// command's image is. The host's image managers keep graphics, so a graphic links to the
/// host weakly. Operations "Graphic.getWidth", "Graphic.getHeight".
class Graphic : public vost::WeakImplHelper1<vost::XGraphic> {
public:
    Graphic(const std::shared_ptr<HostContext>& pHost, vost::OUString aSourceURL,
            std::int32_t nWidth, std::int32_t nHeight);

    const vost::OUString& sourceURL() const { return m_aSourceURL; }

    std::int32_t getWidth() override;
    std::int32_t getHeight() override;

private:
    const std::weak_ptr<HostContext> m_pHost;
    const vost::OUString m_aSourceURL;
    const std::int32_t m_nWidth;
    const std::int32_t m_nHeight;
};

} // namespace workbench
