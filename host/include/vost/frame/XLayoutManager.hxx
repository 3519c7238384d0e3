// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/ui/XUIElement.hxx>

namespace vost {

/// Places a frame's user-interface elements, named by resource URL
/// ("private:resource/toolbar/<name>").
struct XLayoutManager : public XInterface {
    VOST_INTERFACE(XLayoutManager, XInterface, "com.qir.vost.frame.XLayoutManager")

    /// The element if this frame's layout has created it; empty otherwise.
    virtual Reference<XUIElement> getElement(const OUString& aName) = 0;
    /// Creates the element from its definition, if it is not there yet; does not show it.
    virtual void createElement(const OUString& aName) = 0;
    /// Whether the element was shown (false if there is no such element).
    virtual bool showElement(const OUString& aName) = 0;
    /// Whether the element was hidden (false if there is no such element).
    virtual bool hideElement(const OUString& aName) = 0;
    virtual bool isElementVisible(const OUString& aName) = 0;
};

} // namespace vost
