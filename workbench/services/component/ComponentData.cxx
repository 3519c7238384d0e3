// SPDX-License-Identifier: Apache-2.0
#include "ComponentLibrary.hxx"

namespace workbench {

// The two folders are appended to those already listed, while addonDataDir is overwritten, so the
// last call decides it.
void installComponentData(HostSetup& setup, const std::filesystem::path& dataDir) {
    setup.installedConfigDirs.push_back(dataDir / "config");
    setup.installedToolbarDirs.push_back(dataDir / "toolbar");
    setup.addonDataDir = dataDir;
}

} // namespace workbench
