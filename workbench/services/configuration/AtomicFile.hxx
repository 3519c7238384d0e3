#pragma once

#include <filesystem>
#include <string_view>

namespace workbench {

/// Replaces the file that `target` leads to (through any symbolic links) by a file holding
/// `content`, so that a crash at any moment leaves either the old file or the new one: the content
/// goes to a temporary file in the same folder as that file, is flushed to disk, and is renamed
/// over it; then the folder is flushed. A symbolic link at `target` stays and leads to the new
/// file. Temporary files that crashed writers left behind are removed. Raises std::system_error,
/// also for a loop of links.
void writeFileAtomically(const std::filesystem::path& target, std::string_view content);

/// Moves what `file` leads to (through any symbolic links) aside to
/// "<stem>.unreadable-<n><extension>" in its folder, with the first n that is free, and gives the
/// new path. A folder is moved whole. Raises std::system_error.
std::filesystem::path keepFileAside(const std::filesystem::path& file);

} // namespace workbench
