// SPDX-License-Identifier: Apache-2.0
#include "StandInHost.hxx"
#include "../ui/uiconfig/ModuleUIConfigurations.hxx"

#include "../configuration/ConfigurationServices.hxx"
#include "../documents/frame/FrameServices.hxx"
#include "../graphic/GraphicServices.hxx"
#include "../job/JobExecutor.hxx"
#include "../system/SystemServices.hxx"
#include "../system/util/UtilServices.hxx"
#include "../ui/UIServices.hxx"
#include "../ui/toolbars/ToolbarDefinitionReader.hxx"
#include "../ui/toolkit/AwtServices.hxx"

namespace workbench {

// Builds a host in one fixed order and closes it again. The context takes over the setup first,
// because each later step works on it; toolbars and the service manager follow, and then every
// area registers its services. Closing reaches the module UI configurations through the same
// context, so it needs a host that was built here: a default-made one holds a null context.
StandInHost createStandInHost(HostSetup setup) {
    StandInHost host;
    host.context = std::make_shared<HostContext>(std::move(setup));
    loadInstalledToolbars(*host.context);
    host.serviceManager = new ServiceManager(host.context);
    // Each area of host services registers itself here.
    registerConfigurationServices(*host.serviceManager.get());
    registerUtilServices(*host.serviceManager.get());
    registerSystemServices(*host.serviceManager.get());
    registerFrameServices(*host.serviceManager.get());
    registerUIServices(*host.serviceManager.get());
    registerGraphicServices(*host.serviceManager.get());
    registerAwtServices(*host.serviceManager.get());
    // Set once every area has registered, and before the registry opens and the job executor
    // starts on this context.
    host.context->services.serviceManager = host.factory();
    host.registry = ServiceRegistry::open(host.context);
    startJobExecutor(*host.context);
    return host;
}

void StandInHost::close() const { ModuleUIConfigurations::of(*context).close(); }

} // namespace workbench
