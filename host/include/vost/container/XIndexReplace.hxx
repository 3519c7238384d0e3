// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/container/XIndexAccess.hxx>

namespace vost {

struct XIndexReplace : public XIndexAccess {
    VOST_INTERFACE(XIndexReplace, XIndexAccess, "com.qir.vost.container.XIndexReplace")

    /// Raises IllegalArgumentException for an index outside 0 to getCount() - 1 or an element
    /// of a type the container does not hold.
    virtual void replaceByIndex(std::int32_t nIndex, const Any& aElement) = 0;
};

} // namespace vost
