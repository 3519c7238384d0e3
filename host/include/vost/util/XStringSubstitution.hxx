// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

namespace vost {

/// Replaces the host's path variables, such as "$(prog)", in a text.
struct XStringSubstitution : public XInterface {
    VOST_INTERFACE(XStringSubstitution, XInterface, "com.qir.vost.util.XStringSubstitution")

    /// `aText` with every "$(name)" replaced by its value. A variable without a value raises
    /// NoSuchElementException when `bSubstRequired`, and stays as written otherwise.
    virtual OUString substituteVariables(const OUString& aText, bool bSubstRequired) = 0;
};

} // namespace vost
