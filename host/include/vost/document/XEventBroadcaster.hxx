// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/document/XEventListener.hxx>

namespace vost::document {

/// A document that tells its listeners of its events.
struct XEventBroadcaster : public XInterface {
    VOST_INTERFACE(XEventBroadcaster, XInterface, "com.qir.vost.document.XEventBroadcaster")

    virtual void addEventListener(const Reference<XEventListener>& xListener) = 0;
    virtual void removeEventListener(const Reference<XEventListener>& xListener) = 0;
};

} // namespace vost::document
