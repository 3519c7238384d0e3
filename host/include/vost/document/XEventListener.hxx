// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XEventListener.hxx>
#include <vost/document/EventObject.hxx>

namespace vost::document {

/// Hears a document's events.
struct XEventListener : public vost::XEventListener {
    VOST_INTERFACE(XEventListener, vost::XEventListener, "com.qir.vost.document.XEventListener")

    virtual void notifyEvent(const EventObject& Event) = 0;
};

} // namespace vost::document
