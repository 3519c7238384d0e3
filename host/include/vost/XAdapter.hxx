// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Reference.hxx"

namespace vost {

/// The weak side of an object: hands out a strong reference while the object lives.
struct XAdapter : public XInterface {
    VOST_INTERFACE(XAdapter, XInterface, "com.qir.vost.lang.XAdapter")

    /// The object, or an empty reference once it is dying or gone.
    virtual Reference<XInterface> queryAdapted() = 0;
};

} // namespace vost
