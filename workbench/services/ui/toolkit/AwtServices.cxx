// SPDX-License-Identifier: Apache-2.0
#include "AwtServices.hxx"

#include "Toolkit.hxx"

namespace workbench {

using namespace vost;

// Registers the factory of the toolkit service; its lambda shares ownership of the host context,
// and each call makes a new Toolkit.
void registerAwtServices(ServiceManager& serviceManager) {
    const std::shared_ptr<HostContext> context = serviceManager.sharedContext();
    serviceManager.registerService("com.qir.vost.awt.Toolkit", [context](const Sequence<Any>&) {
        return Reference<XInterface>(static_cast<OWeakObject*>(new Toolkit(context)));
    });
}

} // namespace workbench
