// SPDX-License-Identifier: Apache-2.0
#include "ModuleUIConfigurations.hxx"

#include "../../core/HostContext.hxx"

#include "../../documents/frame/ModuleIdentifiers.hxx"
#include "UIConfigurationManager.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <iterator>
#include <vector>

namespace workbench {

using namespace vost;

// Keeps a map from module name to manager, filled on demand by managerOf and emptied by close. The
// map and the closed flag share one mutex, so a request either gets its manager in before the host
// closes, and has it disposed with the others, or is refused. The destructor closes too; after an
// explicit close it finds the map empty and tells nobody twice.
ModuleUIConfigurations& ModuleUIConfigurations::of(HostContext& rContext) {
    return rContext.areas.of<ModuleUIConfigurations>();
}

ModuleUIConfigurations::ModuleUIConfigurations() = default;

ModuleUIConfigurations::~ModuleUIConfigurations() { close(); }

bool ModuleUIConfigurations::isKnownModule(const OUString& rModule) {
    return std::any_of(std::begin(KNOWN_MODULES), std::end(KNOWN_MODULES),
                       [&](const char* pKnown) { return rModule.equalsAscii(pKnown); });
}

Reference<UIConfigurationManager>
ModuleUIConfigurations::managerOf(const std::shared_ptr<HostContext>& pHost,
                                  const OUString& rModule) {
    if (!isKnownModule(rModule))
        throw NoSuchElementException("the host has no module \"" + rModule + "\"");
    // Held while the manager is made as well, so two threads asking for the same module at once
    // get the same one.
    const std::lock_guard<std::mutex> guard(m_aMutex);
    if (m_bClosed)
        throw RuntimeException("the host has closed");
    Reference<UIConfigurationManager>& rManager = m_aManagers[rModule];
    if (!rManager.is())
        rManager = new UIConfigurationManager(pHost, rModule);
    return rManager;
}

void ModuleUIConfigurations::close() {
    std::map<OUString, Reference<UIConfigurationManager>> managers;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        m_bClosed = true;
        // Swapped out under the lock that sets the flag, so no manager can slip into the map
        // afterwards and miss its dispose.
        managers.swap(m_aManagers);
    }
    // Without the lock: the managers' listeners are told, and may call back.
    for (auto& [rModule, xManager] : managers)
        xManager->dispose();
}

} // namespace workbench
