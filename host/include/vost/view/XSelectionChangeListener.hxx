// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XEventListener.hxx>

namespace vost {

struct XSelectionChangeListener : public XEventListener {
    VOST_INTERFACE(XSelectionChangeListener, XEventListener,
                   "com.qir.vost.view.XSelectionChangeListener")

    /// The event's Source is the view whose selection changed.
    virtual void selectionChanged(const EventObject& aEvent) = 0;
};

} // namespace vost
