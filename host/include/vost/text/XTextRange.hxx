// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

namespace vost {

struct XText;

/// A stretch of a text: its characters and the text that holds it.
struct XTextRange : public XInterface {
    VOST_INTERFACE(XTextRange, XInterface, "com.qir.vost.text.XTextRange")

    virtual Reference<XText> getText() = 0;
    virtual OUString getString() = 0;
    virtual void setString(const OUString& aString) = 0;
};

} // namespace vost
