// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/Reference.hxx>

namespace vost {

struct XPropertySet : public XInterface {
    VOST_INTERFACE(XPropertySet, XInterface, "com.qir.vost.beans.XPropertySet")

    /// Raises IllegalArgumentException for an unknown name or a value of the wrong type.
    virtual void setPropertyValue(const OUString& aPropertyName, const Any& aValue) = 0;
    virtual Any getPropertyValue(const OUString& aPropertyName) = 0;
};

} // namespace vost
