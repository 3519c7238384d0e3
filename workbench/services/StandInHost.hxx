#pragma once

#include "ServiceManager.hxx"

#include <memory>

namespace workbench {

/// One stand-in host: its shared context and a service manager with every host service.
struct StandInHost {
    std::shared_ptr<HostContext> context;
    vost::Reference<ServiceManager> serviceManager;

    vost::Reference<vost::XMultiServiceFactory> factory() const {
        return vost::Reference<vost::XMultiServiceFactory>(serviceManager.get());
    }
    /// The host closes, as at the end of its run: what it keeps for all its windows (the
    /// modules' UI configurations) tells its listeners `disposing` and lets them go.
    void close() const;
};

StandInHost createStandInHost(HostSetup setup);

} // namespace workbench
