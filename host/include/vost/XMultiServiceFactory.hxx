// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Reference.hxx"
#include "Sequence.hxx"

namespace vost {

/// The service manager: creates services by name.
struct XMultiServiceFactory : public XInterface {
    VOST_INTERFACE(XMultiServiceFactory, XInterface, "com.qir.vost.lang.XMultiServiceFactory")

    /// An empty reference when no such service exists.
    virtual Reference<XInterface> createInstance(const OUString& serviceName) = 0;
    virtual Reference<XInterface> createInstanceWithArguments(const OUString& serviceName,
                                                              const Sequence<Any>& arguments) = 0;
    virtual Sequence<OUString> getAvailableServiceNames() = 0;
};

} // namespace vost
