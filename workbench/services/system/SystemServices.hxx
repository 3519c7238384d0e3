#pragma once

#include "../ServiceManager.hxx"

namespace workbench {

/// Registers "com.qir.vost.system.SystemShellExecute".
void registerSystemServices(ServiceManager& serviceManager);

} // namespace workbench
