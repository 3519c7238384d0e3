// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <optional>

namespace workbench_session {

/// The profile folder a person's settings live in when none is given, the same for every
/// front-end: under $XDG_CONFIG_HOME, or ~/.config; none when neither names an absolute folder.
std::optional<std::filesystem::path> defaultProfileDir();

} // namespace workbench_session
