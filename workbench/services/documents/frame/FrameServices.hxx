// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/ServiceManager.hxx"

namespace workbench {

/// Registers the services of the windows and dispatching area: the dispatch helper and the
/// module manager.
void registerFrameServices(ServiceManager& rServiceManager);

} // namespace workbench
