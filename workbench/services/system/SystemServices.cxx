// SPDX-License-Identifier: Apache-2.0
#include "SystemServices.hxx"

#include "SystemShellExecute.hxx"

namespace workbench {

using namespace vost;

// The factory captures its own share of the host context, so the context lives at least as long as
// the factory does. Creation arguments are ignored, and each request makes a new object.
void registerSystemServices(ServiceManager& serviceManager) {
    const std::shared_ptr<HostContext> context = serviceManager.sharedContext();
    serviceManager.registerService(
        "com.qir.vost.system.SystemShellExecute", [context](const Sequence<Any>&) {
            return Reference<XInterface>(
                static_cast<OWeakObject*>(new SystemShellExecute(context)));
        });
}

} // namespace workbench
