// SPDX-License-Identifier: Apache-2.0
#include "ConfigurationServices.hxx"

#include "ConfigurationProvider.hxx"

namespace workbench {

using namespace vost;

// Creates one ConfigurationStore, which loads the configuration while it is constructed, and
// publishes it in the host context under two roles before registering the provider's factory. The
// factory holds the store and the context by shared pointer and ignores its arguments, so every
// provider it makes serves the same values.
void registerConfigurationServices(ServiceManager& serviceManager) {
    std::shared_ptr<HostContext> context = serviceManager.sharedContext();
    auto store = std::make_shared<ConfigurationStore>(context);
    context->services.configuration = store;
    context->services.userSettings = store;
    serviceManager.registerService(OUString(ConfigurationProvider::SERVICE_NAME),
                                   [store, context](const Sequence<Any>&) -> Reference<XInterface> {
                                       return static_cast<XMultiServiceFactory*>(
                                           new ConfigurationProvider(store, context));
                                   });
}

} // namespace workbench
