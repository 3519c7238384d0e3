// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/ServiceManager.hxx"

namespace workbench {

/// Reads the host's configuration (installed layers and the user layer of the profile) and
/// registers the configuration provider that serves it.
void registerConfigurationServices(ServiceManager& serviceManager);

} // namespace workbench
