// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XEventListener.hxx>
#include <vost/frame/FrameActionEvent.hxx>

namespace vost {

// Hears a frame's component and activation changes through a single method, so an implementation
// has to branch on the event's Action.
struct XFrameActionListener : public XEventListener {
    VOST_INTERFACE(XFrameActionListener, XEventListener, "com.qir.vost.frame.XFrameActionListener")

    virtual void frameAction(const FrameActionEvent& Action) = 0;
};

} // namespace vost
