// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>

#include <map>
#include <memory>
#include <mutex>

namespace workbench {

struct HostContext;
class UIConfigurationManager;

/// The user-interface configuration managers of one host, one per module, made when first
/// asked for and shared by every window of the module from then on. The host keeps them until
/// it closes: then each tells its listeners `disposing` and lets them go.
class ModuleUIConfigurations {
public:
    /// The host's user-interface configurations of its modules.
    static ModuleUIConfigurations& of(HostContext& rContext);

    ModuleUIConfigurations();
    ~ModuleUIConfigurations();
    ModuleUIConfigurations(const ModuleUIConfigurations&) = delete;
    ModuleUIConfigurations& operator=(const ModuleUIConfigurations&) = delete;

    /// Whether `rModule` names a module of this host: a kind of document it opens, or its own.
    static bool isKnownModule(const vost::OUString& rModule);

    /// The manager of `rModule` in the host `pHost` (whose context this is). Raises
    /// NoSuchElementException for a module the host does not know and RuntimeException once
    /// the host has closed.
    vost::Reference<UIConfigurationManager> managerOf(const std::shared_ptr<HostContext>& pHost,
                                                      const vost::OUString& rModule);
    /// The host closes: every manager is disposed and dropped.
    void close();

private:
    /// Guards the map: the supplier hands out configurations on any thread.
    std::mutex m_aMutex;
    std::map<vost::OUString, vost::Reference<UIConfigurationManager>> m_aManagers;
    bool m_bClosed = false;
};

} // namespace workbench
