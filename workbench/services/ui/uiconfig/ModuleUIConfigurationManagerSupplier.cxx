// SPDX-License-Identifier: Apache-2.0
#include "ModuleUIConfigurationManagerSupplier.hxx"

#include "UIConfigurationManager.hxx"

namespace workbench {

using namespace vost;

ModuleUIConfigurationManagerSupplier::ModuleUIConfigurationManagerSupplier(
    std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

Reference<XUIConfigurationManager>
ModuleUIConfigurationManagerSupplier::getUIConfigurationManager(const OUString& ModuleIdentifier) {
    m_pContext->enter("ModuleUIConfigurationManagerSupplier.getUIConfigurationManager",
                      ModuleIdentifier);
    return Reference<XUIConfigurationManager>(
        m_pContext->uiConfigurations.managerOf(m_pContext, ModuleIdentifier).get());
}

} // namespace workbench
