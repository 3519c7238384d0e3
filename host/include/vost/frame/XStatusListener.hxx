// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XEventListener.hxx>
#include <vost/frame/FeatureStateEvent.hxx>

namespace vost {

/// A toolbar item or menu entry bound to a command: told the command's state.
struct XStatusListener : public XEventListener {
    VOST_INTERFACE(XStatusListener, XEventListener, "com.qir.vost.frame.XStatusListener")

    virtual void statusChanged(const FeatureStateEvent& event) = 0;
};

} // namespace vost
