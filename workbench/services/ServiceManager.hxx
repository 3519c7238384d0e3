#pragma once

#include "HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace workbench {

using ServiceCreator =
    std::function<vost::Reference<vost::XInterface>(const vost::Sequence<vost::Any>& arguments)>;

/// The stand-in host's service manager: creates services by name from a table that the host
/// fills at start-up (host services, later also the add-on's components).
class ServiceManager : public vost::WeakImplHelper1<vost::XMultiServiceFactory> {
public:
    explicit ServiceManager(std::shared_ptr<HostContext> context);

    void registerService(const vost::OUString& serviceName, ServiceCreator create);
    /// Forgets the service, as when the component that offers it is unloaded.
    void unregisterService(const vost::OUString& serviceName);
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
    std::mutex m_aMutex;
    std::unordered_map<vost::OUString, ServiceCreator, vost::OUStringHash> m_aCreators;
};

} // namespace workbench
