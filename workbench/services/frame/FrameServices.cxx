/*
 * Registers the dispatch helper under its service name: the factory ignores its arguments, makes a
 * new helper for each request and shares one host context.
 */
#include "FrameServices.hxx"

#include "DispatchHelper.hxx"

namespace workbench {

using namespace vost;

void registerFrameServices(ServiceManager& rServiceManager) {
    std::shared_ptr<HostContext> context = rServiceManager.sharedContext();
    rServiceManager.registerService(DispatchHelper::SERVICE_NAME, [context](const Sequence<Any>&) {
        return Reference<XInterface>(static_cast<XDispatchHelper*>(new DispatchHelper(context)));
    });
}

} // namespace workbench
