// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/ServiceManager.hxx"

namespace workbench {

/// Registers the services of the graphics area: the graphic provider.
void registerGraphicServices(ServiceManager& rServiceManager);

} // namespace workbench
