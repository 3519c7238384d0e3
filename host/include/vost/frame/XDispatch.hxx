// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>
#include <vost/frame/XStatusListener.hxx>
#include <vost/util/URL.hxx>

namespace vost {

/// Executes one or more commands and reports their state to bound listeners.
struct XDispatch : public XInterface {
    VOST_INTERFACE(XDispatch, XInterface, "com.qir.vost.frame.XDispatch")

    virtual void dispatch(const URL& aURL, const Sequence<PropertyValue>& lArgs) = 0;
    virtual void addStatusListener(const Reference<XStatusListener>& xControl, const URL& aURL) = 0;
    virtual void removeStatusListener(const Reference<XStatusListener>& xControl,
                                      const URL& aURL) = 0;
};

} // namespace vost
