// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "SessionOptions.hxx"

#include <services/core/InstallLayout.hxx>

#include <filesystem>

namespace workbench_app {

/// A session over the files of the host and the add-on installed below `layout`, on the profile
/// `profileDir`: the add-on's library and data, the host's program folder and configuration, and
/// the default document.
SessionOptions sessionOptionsFor(const workbench::InstallLayout& layout,
                                 const std::filesystem::path& profileDir);

} // namespace workbench_app
