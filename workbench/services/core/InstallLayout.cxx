// SPDX-License-Identifier: Apache-2.0
#include "InstallLayout.hxx"

#include <InstallPaths.hxx>

#include <system_error>

namespace workbench {

// Derives the paths of installed files from one stored prefix and fills host setups with them. The
// prefix is given or worked out from the running executable; the path methods only join names to
// it and do not check that anything exists. A setup starts with the host's own folders, and a
// component's data is added on top.
InstallLayout::InstallLayout(std::filesystem::path prefix) : m_aPrefix(std::move(prefix)) {}

InstallLayout InstallLayout::ofRunningProgram() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw InstallLayoutError("cannot read /proc/self/exe to find the installed files: " +
                                 error.message());
    // One step up from the executable's folder for every folder in the layout's "bin".
    std::filesystem::path prefix = executable.parent_path();
    const std::filesystem::path binDir(install_paths::BIN_DIR);
    // With a layout folder of "bin", /opt/x/bin/tool gives /opt/x/bin and then, after one step,
    // /opt/x; a layout folder two levels deep takes two steps.
    for (auto it = binDir.begin(); it != binDir.end(); ++it)
        prefix = prefix.parent_path();
    return InstallLayout(std::move(prefix));
}

std::filesystem::path InstallLayout::addonLibrary() const {
    return m_aPrefix / install_paths::ADDON_LIBRARY_DIR / install_paths::ADDON_LIBRARY_FILE;
}

std::filesystem::path InstallLayout::addonDataDir() const {
    return m_aPrefix / install_paths::ADDON_DATA_DIR;
}

std::filesystem::path InstallLayout::hostDataDir() const {
    return m_aPrefix / install_paths::HOST_DATA_DIR;
}

std::filesystem::path InstallLayout::programDir() const { return hostDataDir() / "program"; }

std::filesystem::path InstallLayout::hostConfigDir() const { return hostDataDir() / "config"; }

std::filesystem::path InstallLayout::defaultDocument() const {
    return hostDataDir() / "documents" / "welcome.txt";
}

std::filesystem::path InstallLayout::demonstrationScript() const {
    return hostDataDir() / "demo.commands";
}

std::filesystem::path InstallLayout::demonstrationUrlHandler() const {
    return hostDataDir() / "show-url.sh";
}

// Appending puts the component's configuration above the layers already listed, since the list
// runs lowest first. A second call adds further folders to both lists but replaces addonDataDir.
void installComponentData(HostSetup& setup, const std::filesystem::path& dataDir) {
    setup.installedConfigDirs.push_back(dataDir / "config");
    setup.installedToolbarDirs.push_back(dataDir / "toolbar");
    setup.addonDataDir = dataDir;
}

HostSetup InstallLayout::hostSetup(const std::filesystem::path& profileDir) const {
    HostSetup setup;
    setup.programDir = programDir();
    setup.profileDir = profileDir;
    setup.installedConfigDirs = {hostConfigDir()};
    return setup;
}

HostSetup InstallLayout::hostSetupWithAddon(const std::filesystem::path& profileDir) const {
    // The host's setup must come first, because it assigns the list of configuration layers that
    // the add-on's folder is then appended to.
    HostSetup setup = hostSetup(profileDir);
    installComponentData(setup, addonDataDir());
    return setup;
}

} // namespace workbench
