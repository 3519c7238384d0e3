// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/ServiceManager.hxx"

namespace workbench {

/// Registers "com.qir.vost.system.SystemShellExecute".
void registerSystemServices(ServiceManager& serviceManager);

} // namespace workbench
