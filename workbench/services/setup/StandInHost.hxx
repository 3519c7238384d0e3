// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/ServiceManager.hxx"
#include "../registry/ServiceRegistry.hxx"

#include <memory>

namespace workbench {

/// One stand-in host: its shared context, a service manager with every host service, and the
/// service registry of its profile, into which components write what they offer.
struct StandInHost {
    std::shared_ptr<HostContext> context;
    vost::Reference<ServiceManager> serviceManager;
    std::shared_ptr<ServiceRegistry> registry;

    vost::Reference<vost::XMultiServiceFactory> factory() const {
        return vost::Reference<vost::XMultiServiceFactory>(serviceManager.get());
    }
    /// The host closes, as at the end of its run: what it keeps for all its windows (the
    /// modules' UI configurations) tells its listeners `disposing` and lets them go.
    void close() const;
};

StandInHost createStandInHost(HostSetup setup);

} // namespace workbench
