// SPDX-License-Identifier: Apache-2.0
#include "FrameServices.hxx"

#include "DispatchHelper.hxx"
#include "ModuleManager.hxx"

namespace workbench {

using namespace vost;

// Registers one factory for each service. Each factory holds its own shared pointer to the
// context, which therefore lives as long as the registration, ignores the creation arguments and
// makes a new object at every call.
void registerFrameServices(ServiceManager& rServiceManager) {
    std::shared_ptr<HostContext> context = rServiceManager.sharedContext();
    rServiceManager.registerService(DispatchHelper::SERVICE_NAME, [context](const Sequence<Any>&) {
        return Reference<XInterface>(static_cast<XDispatchHelper*>(new DispatchHelper(context)));
    });
    rServiceManager.registerService(ModuleManager::SERVICE_NAME, [context](const Sequence<Any>&) {
        return Reference<XInterface>(static_cast<XModuleManager*>(new ModuleManager(context)));
    });
}

} // namespace workbench
