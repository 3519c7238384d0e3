#pragma once

#include "../ServiceManager.hxx"

namespace workbench {

/// Registers "com.qir.vost.awt.Toolkit".
void registerAwtServices(ServiceManager& serviceManager);

} // namespace workbench
