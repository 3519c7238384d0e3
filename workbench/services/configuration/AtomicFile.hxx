#pragma once

#include <filesystem>
#include <string_view>

namespace workbench {

/// Replaces `target` by a file holding `content` so that a crash at any moment leaves either
/// the old file or the new one: the content goes to a temporary file in the same folder, is
/// flushed to disk, and is renamed over the target; then the folder is flushed. Temporary files
/// that crashed writers left behind are removed. Raises std::system_error.
void writeFileAtomically(const std::filesystem::path& target, std::string_view content);

/// Moves `file` aside to "<stem>.unreadable-<n><extension>" in its folder, with the first n
/// that is free, and gives the new path. Raises std::system_error.
std::filesystem::path keepFileAside(const std::filesystem::path& file);

} // namespace workbench
