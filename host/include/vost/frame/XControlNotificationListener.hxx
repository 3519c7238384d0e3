// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/frame/ControlEvent.hxx>

namespace vost {

// Receives a toolbar control's reports as ControlEvent records. Unlike the frame and status
// listeners, it derives straight from XInterface, not from XEventListener.
struct XControlNotificationListener : public XInterface {
    VOST_INTERFACE(XControlNotificationListener, XInterface,
                   "com.qir.vost.frame.XControlNotificationListener")

    virtual void controlEvent(const ControlEvent& Event) = 0;
};

} // namespace vost
