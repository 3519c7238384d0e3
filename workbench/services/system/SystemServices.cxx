// SPDX-License-Identifier: Apache-2.0
#include "SystemServices.hxx"

#include "SystemShellExecute.hxx"

namespace workbench {

using namespace vost;

void registerSystemServices(ServiceManager& serviceManager) {
    const std::shared_ptr<HostContext> context = serviceManager.sharedContext();
    // The creator lives in the service manager, so the manager outlives every call of it.
    ServiceManager* const pServiceManager = &serviceManager;
    serviceManager.registerService(
        "com.qir.vost.system.SystemShellExecute", [context, pServiceManager](const Sequence<Any>&) {
            return Reference<XInterface>(static_cast<OWeakObject*>(
                new SystemShellExecute(context, Reference<XMultiServiceFactory>(pServiceManager))));
        });
}

} // namespace workbench
