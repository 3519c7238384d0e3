// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace workbench {

using ServiceCreator =
    std::function<vost::Reference<vost::XInterface>(const vost::Sequence<vost::Any>& arguments)>;

/// Which registration of a service name a creator came with: a name registered again (a
/// component installed over an older copy of itself) gets a new one.
using ServiceRegistration = std::uint64_t;

/// The stand-in host's service manager: creates services by name from a table that the host
/// fills at start-up (host services, later also the add-on's components).
class ServiceManager : public vost::WeakImplHelper1<vost::XMultiServiceFactory> {
public:
    explicit ServiceManager(std::shared_ptr<HostContext> context);

    /// Creates `serviceName` with `create` from now on, in place of whatever did before.
    ServiceRegistration registerService(const vost::OUString& serviceName, ServiceCreator create);
    /// Forgets the service, as when the component that offers it is unloaded, but only while
    /// it is still the one `registration` made: a component unloaded after a newer copy of
    /// itself registered the same names leaves that copy's services alone.
    void withdrawService(const vost::OUString& serviceName, ServiceRegistration registration);
    HostContext& context() { return *m_pContext; }
    const std::shared_ptr<HostContext>& sharedContext() const { return m_pContext; }

    /// Both forms are the operation "ServiceManager.createInstance", journaled with the name;
    /// a fault can be armed for one name. An unknown name gives an empty reference.
    vost::Reference<vost::XInterface> createInstance(const vost::OUString& serviceName) override;
    vost::Reference<vost::XInterface>
    createInstanceWithArguments(const vost::OUString& serviceName,
                                const vost::Sequence<vost::Any>& arguments) override;
    vost::Sequence<vost::OUString> getAvailableServiceNames() override;

private:
    ServiceCreator findCreator(const vost::OUString& serviceName);

    std::shared_ptr<HostContext> m_pContext;
    /// Guards the creators: services are made on any thread (jobs, documents opened elsewhere).
    std::mutex m_aMutex;
    struct Registered {
        ServiceCreator create;
        ServiceRegistration registration;
    };
    std::unordered_map<vost::OUString, Registered, vost::OUStringHash> m_aCreators;
    ServiceRegistration m_nLastRegistration = 0;
};

} // namespace workbench
