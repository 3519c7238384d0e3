// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>

namespace vost {

struct XFrame;

/// A user-interface element of a frame's layout (a toolbar, the menu bar, ...).
struct XUIElement : public XInterface {
    VOST_INTERFACE(XUIElement, XInterface, "com.qir.vost.ui.XUIElement")

    /// The element's resource URL, such as "private:resource/toolbar/standardbar".
    virtual OUString getResourceURL() = 0;
    /// The frame whose layout holds the element; empty once that frame is gone.
    virtual Reference<XFrame> getFrame() = 0;
};

} // namespace vost
