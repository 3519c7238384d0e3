// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigurationStore.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>

namespace workbench {

/// "com.qir.vost.configuration.ConfigurationProvider": opens accesses to the nodes of the
/// host's configuration. The node path comes as a PropertyValue (or NamedValue) "nodepath", or
/// as a plain string; "lazywrite" is accepted and changes nothing, since every commit is
/// written at once.
class ConfigurationProvider final : public vost::WeakImplHelper1<vost::XMultiServiceFactory> {
public:
    static constexpr char SERVICE_NAME[] = "com.qir.vost.configuration.ConfigurationProvider";
    static constexpr char ACCESS[] = "com.qir.vost.configuration.ConfigurationAccess";
    static constexpr char UPDATE_ACCESS[] = "com.qir.vost.configuration.ConfigurationUpdateAccess";

    ConfigurationProvider(std::shared_ptr<ConfigurationStore> store,
                          std::shared_ptr<HostContext> context);

    vost::Reference<vost::XInterface> createInstance(const vost::OUString& serviceName) override;
    /// Raises IllegalArgumentException without a usable node path and NoSuchElementException
    /// for a node that is not installed; an unknown service name gives an empty reference.
    vost::Reference<vost::XInterface>
    createInstanceWithArguments(const vost::OUString& serviceName,
                                const vost::Sequence<vost::Any>& arguments) override;
    vost::Sequence<vost::OUString> getAvailableServiceNames() override;

private:
    std::shared_ptr<ConfigurationStore> m_pStore;
    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
