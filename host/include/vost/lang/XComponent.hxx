// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XEventListener.hxx>

namespace vost {

/// An object with an explicit end of life that its users can watch.
struct XComponent : public XInterface {
    VOST_INTERFACE(XComponent, XInterface, "com.qir.vost.lang.XComponent")

    /// Tells every event listener `disposing`, then drops them.
    virtual void dispose() = 0;
    virtual void addEventListener(const Reference<XEventListener>& xListener) = 0;
    virtual void removeEventListener(const Reference<XEventListener>& xListener) = 0;
};

} // namespace vost
