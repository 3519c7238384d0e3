// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/text/XTextCursor.hxx>

namespace vost {

struct XSimpleText : public XTextRange {
    VOST_INTERFACE(XSimpleText, XTextRange, "com.qir.vost.text.XSimpleText")

    /// A cursor covering exactly `aTextPosition`.
    virtual Reference<XTextCursor>
    createTextCursorByRange(const Reference<XTextRange>& aTextPosition) = 0;
};

} // namespace vost
