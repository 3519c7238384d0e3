// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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
    /// The installed add-on's own data folder: what "$(addon)" in the URL of one of its files
    /// (its images) stands for. Empty for a host without the add-on.
    std::filesystem::path addonDataDir;
    /// Folders of toolbar definitions that add-ons install, one "<name>.xml" per toolbar.
    std::vector<std::filesystem::path> installedToolbarDirs;
    /// The desktop's URL handler that the shell-execute service starts with one URL: a program
    /// name looked up on PATH, or a path. Tests set a recorder here, never a browser.
    std::string urlHandler = "xdg-open";
    /// How many entries the journal keeps, the newest; none: all of them, as tests need. A host
    /// that runs for a long time sets one.
    std::optional<std::size_t> journalCapacity;
    /// Whether the journal takes the calls components make; off, a call pays only the fault
    /// check, and the journal keeps only the host's own doing (the URLs it launched, its
    /// messages). Tests count and read calls, and so does the workbench's "journal" command.
    bool journalCalls = true;
    /// Asks the person at the host a yes/no question that a message box shows, with the box's
    /// caption and message (UTF-8), and gives true for Yes: the terminal or a script answers.
    /// Empty: nobody can be asked, and a box answers its default button.
    std::function<bool(const std::string& caption, const std::string& message)> askYesNo;
};

} // namespace workbench
