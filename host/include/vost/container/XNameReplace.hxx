// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/container/XNameAccess.hxx>

namespace vost {

/// Elements reached by name whose values can be replaced.
struct XNameReplace : public XNameAccess {
    VOST_INTERFACE(XNameReplace, XNameAccess, "com.qir.vost.container.XNameReplace")

    /// Raises NoSuchElementException for an unknown name and IllegalArgumentException for a
    /// value the element cannot hold.
    virtual void replaceByName(const OUString& aName, const Any& aElement) = 0;
};

} // namespace vost
