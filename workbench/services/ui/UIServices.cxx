// SPDX-License-Identifier: Apache-2.0
#include "UIServices.hxx"

#include "layout/LayoutManager.hxx"
#include "uiconfig/ModuleUIConfigurationManagerSupplier.hxx"

namespace workbench {

using namespace vost;

// Besides registering the supplier, this sets up layout managers for frames straight away, so
// calling it has an effect even if the service is never requested. The factory shares ownership of
// the context and makes a new supplier per request.
void registerUIServices(ServiceManager& rServiceManager) {
    std::shared_ptr<HostContext> context = rServiceManager.sharedContext();
    makeLayoutManagersForFrames(*context);
    rServiceManager.registerService(
        ModuleUIConfigurationManagerSupplier::SERVICE_NAME, [context](const Sequence<Any>&) {
            return Reference<XInterface>(static_cast<XModuleUIConfigurationManagerSupplier*>(
                new ModuleUIConfigurationManagerSupplier(context)));
        });
}

} // namespace workbench
