// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

#include <cstdint>

namespace vost {

/// A loaded image.
struct XGraphic : public XInterface {
    VOST_INTERFACE(XGraphic, XInterface, "com.qir.vost.graphic.XGraphic")

    virtual std::int32_t getWidth() = 0;
    virtual std::int32_t getHeight() = 0;
};

} // namespace vost
