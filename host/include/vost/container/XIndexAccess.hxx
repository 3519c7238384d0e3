// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/Reference.hxx>

namespace vost {

struct XIndexAccess : public XInterface {
    VOST_INTERFACE(XIndexAccess, XInterface, "com.qir.vost.container.XIndexAccess")

    virtual std::int32_t getCount() = 0;
    /// Raises IllegalArgumentException for an index outside 0 to getCount() - 1.
    virtual Any getByIndex(std::int32_t nIndex) = 0;
};

} // namespace vost
