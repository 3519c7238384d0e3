// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/lang/XComponent.hxx>

namespace vost {

struct XController;

/// A document's data.
struct XModel : public XComponent {
    VOST_INTERFACE(XModel, XComponent, "com.qir.vost.frame.XModel")

    virtual Reference<XController> getCurrentController() = 0;
};

} // namespace vost
