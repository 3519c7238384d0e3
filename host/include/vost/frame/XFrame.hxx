#pragma once

#include <vost/awt/XWindow.hxx>
#include <vost/lang/XComponent.hxx>

namespace vost {

struct XController;

/// A document window: holds the controller of the document shown in it.
struct XFrame : public XComponent {
    VOST_INTERFACE(XFrame, XComponent, "com.qir.vost.frame.XFrame")

    virtual Reference<XWindow> getContainerWindow() = 0;
    /// Empty while the frame shows no document.
    virtual Reference<XController> getController() = 0;
};

} // namespace vost
