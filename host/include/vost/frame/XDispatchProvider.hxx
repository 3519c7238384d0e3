// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Sequence.hxx>
#include <vost/frame/DispatchDescriptor.hxx>
#include <vost/frame/XDispatch.hxx>

namespace vost {

/// Finds the dispatch object for a command URL.
struct XDispatchProvider : public XInterface {
    VOST_INTERFACE(XDispatchProvider, XInterface, "com.qir.vost.frame.XDispatchProvider")

    /// An empty reference when nobody executes that command.
    virtual Reference<XDispatch> queryDispatch(const URL& aURL, const OUString& sTargetFrameName,
                                               std::int32_t nSearchFlags) = 0;
    virtual Sequence<Reference<XDispatch>>
    queryDispatches(const Sequence<DispatchDescriptor>& lDescriptors) = 0;
};

} // namespace vost
