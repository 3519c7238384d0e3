// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"
#include "XMultiServiceFactory.hxx"
#include "XSingleServiceFactory.hxx"

namespace vost {

using ComponentInstantiation =
    Reference<XInterface> (*)(const Reference<XMultiServiceFactory>& serviceManager);

/// A factory whose createInstance calls `create` with `serviceManager`; it keeps no instance.
/// The factory also answers XServiceInfo with `implementationName` and `serviceNames`.
VOST_RT_API Reference<XSingleServiceFactory>
createSingleFactory(const Reference<XMultiServiceFactory>& serviceManager,
                    const OUString& implementationName, ComponentInstantiation create,
                    const Sequence<OUString>& serviceNames);

} // namespace vost
