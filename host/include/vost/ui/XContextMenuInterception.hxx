// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/ui/XContextMenuInterceptor.hxx>

namespace vost {

/// Offered by a view whose context menus may be changed before they are shown.
struct XContextMenuInterception : public XInterface {
    VOST_INTERFACE(XContextMenuInterception, XInterface, "com.qir.vost.ui.XContextMenuInterception")

    /// The interceptor registered last is asked first.
    virtual void
    registerContextMenuInterceptor(const Reference<XContextMenuInterceptor>& xInterceptor) = 0;
    virtual void
    releaseContextMenuInterceptor(const Reference<XContextMenuInterceptor>& xInterceptor) = 0;
};

} // namespace vost
