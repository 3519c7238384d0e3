// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Reference.hxx"
#include "Sequence.hxx"

namespace vost {

// Passes arguments to an object that already exists, as one sequence of Any values.
struct XInitialization : public XInterface {
    VOST_INTERFACE(XInitialization, XInterface, "com.qir.vost.lang.XInitialization")

    virtual void initialize(const Sequence<Any>& arguments) = 0;
};

} // namespace vost
