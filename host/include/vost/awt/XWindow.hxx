// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

namespace vost {

/// A window of the host's toolkit. The add-on only passes windows on, as parents.
struct XWindow : public XInterface {
    VOST_INTERFACE(XWindow, XInterface, "com.qir.vost.awt.XWindow")
};

} // namespace vost
