// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"

#include <string>
#include <vector>

namespace workbench {

/// What the user chooses in the host's own settings dialog: the host's language ("vmLocale"
/// of "/org.velmoraine.Setup/L10N"), committed to the user layer as any change is. The running
/// host keeps the language it started in; the choice holds from the next start. Journaled as
/// "Configuration.userSetsLocale <locale>". Raises RuntimeException once the host has closed,
/// and what the store's commit raises.
void setUserLocale(HostContext& host, const std::string& locale);

/// The language the running host shows its texts in, fixed when it started.
std::string runningLanguage(HostContext& host);
/// The locale stored for the next start.
std::string storedLocale(HostContext& host);
/// The languages the host has texts in (its installed layers), sorted.
std::vector<std::string> installedLanguages(HostContext& host);

} // namespace workbench
