// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace workbench {

/// A file of the profile that the host must neither replace nor move: a pipe, a device or a
/// folder, or a link that leads to one of them outside the profile. The message names it.
struct NotAProfileFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Replaces the file that `target` leads to (through any symbolic links) by a file holding
/// `content`, so that a crash at any moment leaves either the old file or the new one: the content
/// goes to a temporary file in the same folder as that file, is flushed to disk, and is renamed
/// over it; then the folder is flushed. A symbolic link at `target` stays and leads to the new
/// file. Temporary files that crashed writers left behind are removed. Raises std::system_error,
/// also for a loop of links, and NotAProfileFile when what `target` leads to is there but is not
/// a regular file.
void writeFileAtomically(const std::filesystem::path& target, std::string_view content);

/// Moves what `file` leads to (through any symbolic links) aside to
/// "<stem>.unreadable-<n><extension>" in its folder, with the first n that is free, and gives the
/// new path. A folder or a pipe in the profile itself is moved whole; what a link leads to is
/// moved only when it is a regular file (NotAProfileFile otherwise). Raises std::system_error.
std::filesystem::path keepFileAside(const std::filesystem::path& file);

} // namespace workbench
