// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/RecordType.hxx>
#include <vost/util/URL.hxx>

namespace vost {

// Bundles the three arguments of XDispatchProvider::queryDispatch, so that queryDispatches can
// take several requests in one sequence.
struct DispatchDescriptor {
    URL FeatureURL;
    OUString FrameName;
    std::int32_t SearchFlags = 0;
};
VOST_STRUCT_TYPE(DispatchDescriptor, "com.qir.vost.frame.DispatchDescriptor",
                 &DispatchDescriptor::FeatureURL, &DispatchDescriptor::FrameName,
                 &DispatchDescriptor::SearchFlags);

} // namespace vost
