// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>
#include <vost/graphic/XGraphic.hxx>

namespace vost {

struct XGraphicProvider : public XInterface {
    VOST_INTERFACE(XGraphicProvider, XInterface, "com.qir.vost.graphic.XGraphicProvider")

    /// Loads the image that the "URL" property names. Raises IllegalArgumentException for an
    /// empty or unsupported URL, IOException for a file that cannot be read and
    /// WrappedTargetException for one that is not a valid image.
    virtual Reference<XGraphic> queryGraphic(const Sequence<PropertyValue>& aMediaProperties) = 0;
};

} // namespace vost
