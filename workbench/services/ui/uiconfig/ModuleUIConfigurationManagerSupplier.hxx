// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/ui/XModuleUIConfigurationManagerSupplier.hxx>

#include <memory>

namespace workbench {

/// The host's service "com.qir.vost.ui.ModuleUIConfigurationManagerSupplier": hands out the
/// host's one UIConfigurationManager of a module. Operation
/// "ModuleUIConfigurationManagerSupplier.getUIConfigurationManager <module>".
class ModuleUIConfigurationManagerSupplier
    : public vost::WeakImplHelper1<vost::XModuleUIConfigurationManagerSupplier> {
public:
    static constexpr char SERVICE_NAME[] = "com.qir.vost.ui.ModuleUIConfigurationManagerSupplier";

    explicit ModuleUIConfigurationManagerSupplier(std::shared_ptr<HostContext> context);

    /// Raises NoSuchElementException for a module the host does not know.
    vost::Reference<vost::XUIConfigurationManager>
    getUIConfigurationManager(const vost::OUString& ModuleIdentifier) override;

private:
    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
