// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/awt/XWindow.hxx>
#include <vost/frame/XFrameActionListener.hxx>
#include <vost/lang/XComponent.hxx>

namespace vost {

struct XController;

/// A document window: holds the controller of the document shown in it.
struct XFrame : public XComponent {
    VOST_INTERFACE(XFrame, XComponent, "com.qir.vost.frame.XFrame")

    virtual Reference<XWindow> getContainerWindow() = 0;
    /// Empty while the frame shows no document.
    virtual Reference<XController> getController() = 0;
    /// The listener hears what happens to the frame's component and to its activation.
    virtual void addFrameActionListener(const Reference<XFrameActionListener>& xListener) = 0;
    virtual void removeFrameActionListener(const Reference<XFrameActionListener>& xListener) = 0;
};

} // namespace vost
