// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Reference.hxx"
#include "Sequence.hxx"

namespace vost {

// Reports an object's types; WeakImplHelper lists its interfaces, XTypeProvider and XWeak, with an
// empty implementation id.
struct XTypeProvider : public XInterface {
    VOST_INTERFACE(XTypeProvider, XInterface, "com.qir.vost.lang.XTypeProvider")

    virtual Sequence<Type> getTypes() = 0;
    virtual Sequence<std::int8_t> getImplementationId() = 0;
};

} // namespace vost
