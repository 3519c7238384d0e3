// SPDX-License-Identifier: Apache-2.0
#include "ModuleUIConfigurationManagerSupplier.hxx"
#include "ModuleUIConfigurations.hxx"

#include "UIConfigurationManager.hxx"

namespace workbench {

using namespace vost;

// Passes a request for a module's configuration on to the host's ModuleUIConfigurations, once the
// operation has been entered. What managerOf raises, for an unknown module or a closed host,
// reaches the caller unchanged.
ModuleUIConfigurationManagerSupplier::ModuleUIConfigurationManagerSupplier(
    std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

Reference<XUIConfigurationManager>
ModuleUIConfigurationManagerSupplier::getUIConfigurationManager(const OUString& ModuleIdentifier) {
    m_pContext->enter("ModuleUIConfigurationManagerSupplier.getUIConfigurationManager",
                      ModuleIdentifier);
    // The context goes in twice: by reference to find the host's configurations, and as a shared
    // pointer for a manager that has yet to be made.
    return Reference<XUIConfigurationManager>(
        ModuleUIConfigurations::of(*m_pContext).managerOf(m_pContext, ModuleIdentifier).get());
}

} // namespace workbench
