// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace workbench {

/// The libraries a shared library names as its dependencies (its DT_NEEDED entries), read
/// from the file without loading it; none when the file is no 64-bit ELF library that can be
/// read.
std::optional<std::vector<std::string>> neededLibraries(const std::filesystem::path& file);

/// Of `needed`, the first sanitizer runtime (AddressSanitizer, ThreadSanitizer, ...) that this
/// process has not loaded. Such a runtime must come first in a process: loaded later, it ends
/// the process from inside dlopen, so a library that needs one is refused before.
std::optional<std::string> missingSanitizerRuntime(const std::vector<std::string>& needed);

} // namespace workbench
