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
};

StandInHost createStandInHost(HostSetup setup);

} // namespace workbench
