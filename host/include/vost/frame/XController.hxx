// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/frame/XFrame.hxx>
#include <vost/frame/XModel.hxx>

namespace vost {

/// The view of a document in a frame.
struct XController : public XComponent {
    VOST_INTERFACE(XController, XComponent, "com.qir.vost.frame.XController")

    virtual Reference<XFrame> getFrame() = 0;
    virtual Reference<XModel> getModel() = 0;
};

} // namespace vost
