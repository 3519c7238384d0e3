// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Sequence.hxx>
#include <vost/graphic/XGraphic.hxx>
#include <vost/ui/ImageType.hxx>

#include <cstdint>

namespace vost {

/// The images of a module's commands, per image type.
struct XImageManager : public XInterface {
    VOST_INTERFACE(XImageManager, XInterface, "com.qir.vost.ui.XImageManager")

    virtual bool hasImage(std::int16_t nImageType, const OUString& aCommandURL) = 0;
    /// Gives each command of `aCommandURLSequence` the graphic at the same index. Raises
    /// IllegalArgumentException when the sequences differ in length or a graphic is empty.
    virtual void insertImages(std::int16_t nImageType,
                              const Sequence<OUString>& aCommandURLSequence,
                              const Sequence<Reference<XGraphic>>& aGraphicsSequence) = 0;
};

} // namespace vost
