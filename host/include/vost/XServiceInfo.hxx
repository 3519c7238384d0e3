// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Reference.hxx"
#include "Sequence.hxx"

namespace vost {

// Lets a caller holding only an interface reference ask an object for its implementation name and
// the services it supports.
struct XServiceInfo : public XInterface {
    VOST_INTERFACE(XServiceInfo, XInterface, "com.qir.vost.lang.XServiceInfo")

    virtual OUString getImplementationName() = 0;
    virtual bool supportsService(const OUString& serviceName) = 0;
    virtual Sequence<OUString> getSupportedServiceNames() = 0;
};

} // namespace vost
