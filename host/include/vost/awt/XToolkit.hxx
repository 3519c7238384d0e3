// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/awt/WindowDescriptor.hxx>
#include <vost/awt/XWindowPeer.hxx>

namespace vost {

/// The host's toolkit, "com.qir.vost.awt.Toolkit": makes windows, message boxes among them.
struct XToolkit : public XInterface {
    VOST_INTERFACE(XToolkit, XInterface, "com.qir.vost.awt.XToolkit")

    /// The window `rDescriptor` describes; empty when the toolkit has no window of its
    /// WindowServiceName.
    virtual Reference<XWindowPeer> createWindow(const WindowDescriptor& rDescriptor) = 0;
};

} // namespace vost
