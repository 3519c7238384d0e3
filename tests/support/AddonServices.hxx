// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/setup/StandInHost.hxx>

#include <vost/XMultiServiceFactory.hxx>

namespace testing_support {

/// The services the add-on's installed configuration names: its job and its protocol handler.
inline constexpr char JOB_SERVICE[] = "vnd.demo.NewDocListener";
inline constexpr char PROTOCOL_HANDLER_SERVICE[] = "vnd.qir.ProtocolHandler";

/// A component's create function, as the add-on's factories call it.
using ComponentCreator =
    vost::Reference<vost::XInterface> (*)(const vost::Reference<vost::XMultiServiceFactory>&);

/// Makes `create` known to `host` as the service `pServiceName`, as installing the component
/// does: each createInstance of that name calls it with the host's service manager.
inline void registerComponentService(workbench::StandInHost& host, const char* pServiceName,
                                     ComponentCreator create) {
    // Weak: the service manager holds the creator.
    const vost::WeakReference<vost::XMultiServiceFactory> serviceManager(host.factory());
    host.serviceManager->registerService(
        vost::OUString::createFromAscii(pServiceName),
        [serviceManager, create](const vost::Sequence<vost::Any>&) {
            return create(serviceManager.get());
        });
}

/// The add-on's job and protocol handler under the names its configuration gives them.
inline void registerAddonServices(workbench::StandInHost& host, ComponentCreator createJob,
                                  ComponentCreator createProtocolHandler) {
    registerComponentService(host, JOB_SERVICE, createJob);
    registerComponentService(host, PROTOCOL_HANDLER_SERVICE, createProtocolHandler);
}

} // namespace testing_support
