// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/frame/XLayoutManagerListener.hxx>

namespace vost {

// Lets listeners subscribe to a layout manager's events. XLayoutManager does not inherit this
// interface, so a caller that holds only an XLayoutManager reference has to query the object for
// it.
struct XLayoutManagerEventBroadcaster : public XInterface {
    VOST_INTERFACE(XLayoutManagerEventBroadcaster, XInterface,
                   "com.qir.vost.frame.XLayoutManagerEventBroadcaster")

    virtual void
    addLayoutManagerEventListener(const Reference<XLayoutManagerListener>& xListener) = 0;
    virtual void
    removeLayoutManagerEventListener(const Reference<XLayoutManagerListener>& xListener) = 0;
};

} // namespace vost
