// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

namespace vost {

/// The toolkit's side of a window: what the toolkit makes, and what a new window names as its
/// parent. The add-on only hands peers on and queries them for what they are (XMessageBox).
struct XWindowPeer : public XInterface {
    VOST_INTERFACE(XWindowPeer, XInterface, "com.qir.vost.awt.XWindowPeer")
};

} // namespace vost
