// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/text/XTextRange.hxx>

namespace vost {

/// A movable range in a text; moving it never changes the document's visible selection.
struct XTextCursor : public XTextRange {
    VOST_INTERFACE(XTextCursor, XTextRange, "com.qir.vost.text.XTextCursor")

    virtual void collapseToStart() = 0;
    virtual void collapseToEnd() = 0;
    virtual bool isCollapsed() = 0;
    /// Moves by `nCount` characters; with `bExpand` the start stays, so the range grows.
    virtual bool goLeft(std::int16_t nCount, bool bExpand) = 0;
    virtual bool goRight(std::int16_t nCount, bool bExpand) = 0;
};

} // namespace vost
