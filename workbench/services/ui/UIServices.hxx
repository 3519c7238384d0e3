// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/ServiceManager.hxx"

namespace workbench {

/// Registers the services of the user-interface area: the modules' UI configuration managers.
void registerUIServices(ServiceManager& rServiceManager);

} // namespace workbench
