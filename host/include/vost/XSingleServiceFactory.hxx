// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Reference.hxx"
#include "Sequence.hxx"

namespace vost {

// Neither method takes a service name, unlike those of XMultiServiceFactory, so the factory object
// itself determines what is created.
struct XSingleServiceFactory : public XInterface {
    VOST_INTERFACE(XSingleServiceFactory, XInterface, "com.qir.vost.lang.XSingleServiceFactory")

    virtual Reference<XInterface> createInstance() = 0;
    virtual Reference<XInterface> createInstanceWithArguments(const Sequence<Any>& arguments) = 0;
};

} // namespace vost
