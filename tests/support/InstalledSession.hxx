// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <SessionOptions.hxx>

#include <filesystem>

namespace testing_support {

/// A workbench session's options over the installed files of the host and the add-on (as
/// installedSetup has them), on the profile `profileDir`, with the add-on loaded from the built
/// library.
workbench_session::SessionOptions installedSessionOptions(const std::filesystem::path& profileDir);

} // namespace testing_support
