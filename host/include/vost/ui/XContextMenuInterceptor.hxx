// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/ui/ContextMenuExecuteEvent.hxx>

namespace vost {

// Asked before a context menu is shown. The event is const, yet its ActionTriggerContainer can be
// edited in place; the returned action tells the host how to go on.
struct XContextMenuInterceptor : public XInterface {
    VOST_INTERFACE(XContextMenuInterceptor, XInterface, "com.qir.vost.ui.XContextMenuInterceptor")

    virtual ContextMenuInterceptorAction
    notifyContextMenuExecute(const ContextMenuExecuteEvent& aEvent) = 0;
};

} // namespace vost
