// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/text/XTextCursor.hxx>

namespace vost {

/// A text cursor that knows the text's word boundaries.
struct XWordCursor : public XTextCursor {
    VOST_INTERFACE(XWordCursor, XTextCursor, "com.qir.vost.text.XWordCursor")

    virtual bool isStartOfWord() = 0;
    virtual bool isEndOfWord() = 0;
    virtual bool gotoStartOfWord(bool bExpand) = 0;
    virtual bool gotoEndOfWord(bool bExpand) = 0;
};

} // namespace vost
