// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "HostSetup.hxx"

#include <filesystem>
#include <stdexcept>

namespace workbench {

/// Adds what a component installs with it (configuration layer, toolbar definitions, images)
/// to `setup`: the folders "config" and "toolbar" of `dataDir`, and `dataDir` itself as what
/// "$(addon)" stands for.
void installComponentData(HostSetup& setup, const std::filesystem::path& dataDir);

/// The running program's own path could not be read, so nothing it installs can be found.
struct InstallLayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the files of the host and the add-on live below one prefix. An installed tree and the
/// build tree's staging prefix are laid out alike, so every program and test finds them through
/// this and nothing else spells a data path.
class InstallLayout {
public:
    explicit InstallLayout(std::filesystem::path prefix);
    /// The prefix of the running program: above the folder its executable is in, read from
    /// /proc/self/exe (links followed). Throws InstallLayoutError when that cannot be read.
    static InstallLayout ofRunningProgram();

    const std::filesystem::path& prefix() const { return m_aPrefix; }
    std::filesystem::path addonLibrary() const;
    /// What installs with the add-on (see installComponentData).
    std::filesystem::path addonDataDir() const;
    /// The host's program folder, "$(prog)": holds "versionrc".
    std::filesystem::path programDir() const;
    /// The host's own configuration layer.
    std::filesystem::path hostConfigDir() const;
    /// What the workbench opens when it is given no file.
    std::filesystem::path defaultDocument() const;
    /// The workbench's demonstration: its commands, and the URL handler that only prints URLs.
    std::filesystem::path demonstrationScript() const;
    std::filesystem::path demonstrationUrlHandler() const;

    /// A host on `profileDir` with the host's installed files and none of the add-on's.
    HostSetup hostSetup(const std::filesystem::path& profileDir) const;
    /// The same with the add-on's data installed.
    HostSetup hostSetupWithAddon(const std::filesystem::path& profileDir) const;

private:
    std::filesystem::path hostDataDir() const;

    std::filesystem::path m_aPrefix;
};

} // namespace workbench
