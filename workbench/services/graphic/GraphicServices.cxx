// SPDX-License-Identifier: Apache-2.0
#include "GraphicServices.hxx"

#include "GraphicProvider.hxx"

namespace workbench {

using namespace vost;

// Registers a factory that makes a new GraphicProvider on each call, ignoring the creation
// arguments; all providers share the HostContext captured by value here.
void registerGraphicServices(ServiceManager& rServiceManager) {
    std::shared_ptr<HostContext> context = rServiceManager.sharedContext();
    rServiceManager.registerService(GraphicProvider::SERVICE_NAME, [context](const Sequence<Any>&) {
        return Reference<XInterface>(static_cast<XGraphicProvider*>(new GraphicProvider(context)));
    });
}

} // namespace workbench
