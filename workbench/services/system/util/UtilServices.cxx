// SPDX-License-Identifier: Apache-2.0
#include "UtilServices.hxx"

#include "PathSubstitution.hxx"

#include <vost/Bootstrap.hxx>

namespace workbench {

using namespace vost;

void registerUtilServices(ServiceManager& serviceManager) {
    const std::shared_ptr<HostContext> context = serviceManager.sharedContext();
    // Process-wide, like the host's own: the most recently started host sets it.
    if (!context->setup.programDir.empty())
        rtl_bootstrap_setIniFileName(
            OUString::fromUtf8((context->setup.programDir / "versionrc").string()));
    serviceManager.registerService(
        "com.qir.vost.util.PathSubstitution", [context](const Sequence<Any>&) {
            return Reference<XInterface>(static_cast<OWeakObject*>(new PathSubstitution(context)));
        });
}

} // namespace workbench
