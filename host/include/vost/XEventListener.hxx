// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "EventObject.hxx"
#include "Reference.hxx"

namespace vost {

struct XEventListener : public XInterface {
    VOST_INTERFACE(XEventListener, XInterface, "com.qir.vost.lang.XEventListener")

    /// The source is going away; drop every reference to it.
    virtual void disposing(const EventObject& event) = 0;
};

} // namespace vost
