#pragma once

#include <filesystem>
#include <vector>

namespace workbench {

/// Where a stand-in host finds its files. Tests give every host a fresh profile folder.
struct HostSetup {
    /// The host's program folder: what "$(prog)" resolves to; holds "versionrc".
    std::filesystem::path programDir;
    /// The user's profile folder: the user layer of the configuration lives here.
    std::filesystem::path profileDir;
    /// Installed configuration layers, lowest first: the host's own data, then add-ons' data.
    std::vector<std::filesystem::path> installedConfigDirs;
};

} // namespace workbench
