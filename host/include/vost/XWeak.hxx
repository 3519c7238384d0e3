// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "XAdapter.hxx"

namespace vost {

// Hands out the XAdapter through which an object is reached without being kept alive.
struct XWeak : public XInterface {
    VOST_INTERFACE(XWeak, XInterface, "com.qir.vost.lang.XWeak")

    virtual Reference<XAdapter> queryAdapter() = 0;
};

} // namespace vost
