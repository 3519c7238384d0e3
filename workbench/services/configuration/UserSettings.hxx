#pragma once

#include "../HostContext.hxx"

#include <string>

namespace workbench {

/// What the user chooses in the host's own settings dialog: the host's language ("vmLocale"
/// of "/org.velmoraine.Setup/L10N"), committed to the user layer as any change is, so it holds
/// at once and in the next run. Journaled as "Configuration.userSetsLocale <locale>". Raises
/// RuntimeException once the host has closed, and what the store's commit raises.
void setUserLocale(HostContext& host, const std::string& locale);

} // namespace workbench
