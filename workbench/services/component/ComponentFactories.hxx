// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/ServiceManager.hxx"

#include <vost/ComponentEntryPoints.hxx>
#include <vost/XRegistryKey.hxx>
#include <vost/XSingleServiceFactory.hxx>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace workbench {

/// What one component library installed in one host: the factory of each of its
/// implementations, obtained once through component_getFactory and kept, and the services the
/// host's service manager creates through them. The factories hold the library's code, so
/// forget() must come before the library is unloaded.
class ComponentFactories : public std::enable_shared_from_this<ComponentFactories> {
public:
    ComponentFactories(vost::Reference<ServiceManager> serviceManager,
                       component_getFactoryFunc pGetFactory);

    /// Asks the library for the factory of `implementationName`, with the implementation's
    /// registry key; false when it has none (the implementation is another component's).
    bool adoptImplementation(const std::string& implementationName,
                             const vost::Reference<vost::XRegistryKey>& xImplementationKey);
    /// Has the host's service manager create `serviceName` with the factory of
    /// `implementationName`. A C++ exception the factory lets out that is not the host's comes
    /// out as a RuntimeException naming the implementation.
    void offerService(const vost::OUString& serviceName, const std::string& implementationName);
    /// Takes back from the service manager the services that are still the ones this made (an
    /// update of the library installed since keeps its own) and lets the factories go.
    void forget();
    /// The host it installed the library in.
    HostContext& host() { return m_xServiceManager->context(); }

private:
    vost::Reference<vost::XInterface> createInstance(const std::string& implementationName,
                                                     const vost::Sequence<vost::Any>& arguments);

    vost::Reference<ServiceManager> m_xServiceManager;
    component_getFactoryFunc m_pGetFactory;
    /// Guards the factories, asked for on any thread that makes a component's service.
    std::mutex m_aMutex;
    std::map<std::string, vost::Reference<vost::XSingleServiceFactory>> m_aFactories;
    std::vector<std::pair<vost::OUString, ServiceRegistration>> m_aServices;
};

} // namespace workbench
