// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/graphic/XGraphicProvider.hxx>

#include <memory>

namespace workbench {

/// The host's service "com.qir.vost.graphic.GraphicProvider": loads the PNG image that the
/// "URL" property names (GraphicUrl) into a Graphic that knows its size. Operation
/// "GraphicProvider.queryGraphic <url>".
class GraphicProvider : public vost::WeakImplHelper1<vost::XGraphicProvider> {
public:
    static constexpr char SERVICE_NAME[] = "com.qir.vost.graphic.GraphicProvider";

    explicit GraphicProvider(std::shared_ptr<HostContext> context);

    /// Raises IllegalArgumentException without a string "URL" property, or for an empty or
    /// unsupported URL; IOException for a file that cannot be read; WrappedTargetException
    /// (wrapping an IOException that says why) for a file that is no valid PNG image or one
    /// larger than the host takes (MAX_IMAGE_SIDE). Each names the URL.
    vost::Reference<vost::XGraphic>
    queryGraphic(const vost::Sequence<vost::PropertyValue>& aMediaProperties) override;

private:
    vost::OUString urlOf(const vost::Sequence<vost::PropertyValue>& aMediaProperties);
    vost::Reference<vost::XInterface> self();

    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
