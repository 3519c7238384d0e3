// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/setup/StandInHost.hxx>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace workbench_app {

/// Everything a workbench session starts from: the command line's choices and the installed
/// files of the host and the add-on.
struct SessionOptions {
    /// Text files to open; none: the default document.
    std::vector<std::filesystem::path> files;
    std::filesystem::path defaultDocument;
    /// Where the configuration's user layer and the service registry live.
    std::filesystem::path profileDir;
    std::filesystem::path addonLibrary;
    std::filesystem::path addonDataDir;
    /// The host's own installed files: its program folder and its configuration layer.
    std::filesystem::path programDir;
    std::filesystem::path hostConfigDir;
    std::string urlHandler = "xdg-open";
    /// How many lines of a document are drawn around its cursor or selection after a command.
    std::size_t viewLines = 15;
    /// How wide the drawing may be: the terminal's width.
    std::size_t columns = 80;
    /// Draws no window after the commands: only refusals, messages and URLs are shown.
    bool quiet = false;
    /// How long a command waits for the URL handler runs it started to end, so that what they
    /// wrote shows with it; one still going then is reported and left running.
    std::chrono::milliseconds handlerTimeout{10000};
    /// Scripted: no prompts, every line echoed with its number, each URL handler waited for.
    bool scripted = true;
    /// Tells more at the end: how many objects are still alive once the add-on is unloaded.
    bool verbose = false;
    /// Called once the host is made, before the add-on is installed and any window opens:
    /// where a test arms faults on the host's context.
    std::function<void(workbench::StandInHost&)> onHostCreated;
    /// Called once every window is closed and the host has ended (StandInHost::close), before
    /// the host is let go and the add-on unloaded: where a test reads what the host journaled
    /// and counts what is still alive.
    std::function<void(workbench::StandInHost&)> onHostEnded;
    /// Checks for leaks once the host has ended, before the add-on is unloaded (see
    /// LeakCheck.hxx). Only for the program: the check is once per process.
    bool checkLeaksBeforeUnloading = false;
};

} // namespace workbench_app
