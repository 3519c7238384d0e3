// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/Sequence.hxx>

namespace vost {

/// Elements reached by name, such as the keys and child nodes of a configuration node.
struct XNameAccess : public XInterface {
    VOST_INTERFACE(XNameAccess, XInterface, "com.qir.vost.container.XNameAccess")

    /// Raises NoSuchElementException for a name the container lacks.
    virtual Any getByName(const OUString& aName) = 0;
    virtual Sequence<OUString> getElementNames() = 0;
    virtual bool hasByName(const OUString& aName) = 0;
};

} // namespace vost
