// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>

#include <filesystem>
#include <string>

namespace workbench {

/// The add-on's folder in a URL: "$(addon)/images/toggle_16.png" names a file the add-on
/// installed, wherever the host put it (HostSetup::addonDataDir).
inline constexpr char ADDON_FOLDER_VARIABLE[] = "$(addon)";

/// The file a graphic's URL names, or why the URL names none.
struct GraphicFile {
    std::filesystem::path file;
    /// Empty when `file` is set.
    std::string refusal;
};

/// Resolves a "file:" URL (an absolute path, percent-escapes decoded, host empty or
/// "localhost") or the add-on form "$(addon)/<relative path>", whose path may not leave the
/// add-on's folder: not by "..", not as an absolute path, and not through a symbolic link
/// (the file named is where its links lead, and it must lie inside the folder, links
/// resolved). Anything else is refused, saying why.
GraphicFile resolveGraphicUrl(const vost::OUString& rURL,
                              const std::filesystem::path& rAddonDataDir);

} // namespace workbench
