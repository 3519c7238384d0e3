// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/container/XIndexReplace.hxx>

namespace vost {

/// An indexed container that grows and shrinks, such as a toolbar's list of items.
struct XIndexContainer : public XIndexReplace {
    VOST_INTERFACE(XIndexContainer, XIndexReplace, "com.qir.vost.container.XIndexContainer")

    /// Inserts before the element at `nIndex`; `nIndex` == getCount() appends. Raises
    /// IllegalArgumentException for an index outside 0 to getCount() or an element of a type
    /// the container does not hold.
    virtual void insertByIndex(std::int32_t nIndex, const Any& aElement) = 0;
    /// Raises IllegalArgumentException for an index outside 0 to getCount() - 1.
    virtual void removeByIndex(std::int32_t nIndex) = 0;
};

} // namespace vost
