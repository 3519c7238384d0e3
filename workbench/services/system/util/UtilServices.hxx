// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/ServiceManager.hxx"

namespace workbench {

/// Registers "com.qir.vost.util.PathSubstitution" and makes the program folder's "versionrc"
/// the runtime's default bootstrap settings, as the host's own start-up does.
void registerUtilServices(ServiceManager& serviceManager);

} // namespace workbench
