// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/PropertyValue.hxx>
#include <vost/frame/XDispatchProvider.hxx>

namespace vost {

/// Runs a command given as a string through a dispatch provider.
struct XDispatchHelper : public XInterface {
    VOST_INTERFACE(XDispatchHelper, XInterface, "com.qir.vost.frame.XDispatchHelper")

    virtual Any executeDispatch(const Reference<XDispatchProvider>& xDispatchProvider,
                                const OUString& sURL, const OUString& sTargetFrameName,
                                std::int32_t nSearchFlags,
                                const Sequence<PropertyValue>& lArguments) = 0;
};

} // namespace vost
