#pragma once

// A workbench session on the installed host's files and a fresh profile, with no add-on to
// load: what the workbench itself draws and refuses, without the add-on's toolbars.
#include <RunSession.hxx>

#include <filesystem>
#include <sstream>
#include <string>

namespace app_testing {

inline workbench_app::SessionOptions hostWithoutAddon(const std::filesystem::path& profile) {
    const std::filesystem::path source(VOST_SOURCE_DIR);
    workbench_app::SessionOptions options;
    options.defaultDocument = source / "workbench" / "data" / "documents" / "welcome.txt";
    options.programDir = source / "workbench" / "data" / "program";
    options.hostConfigDir = source / "workbench" / "data" / "config";
    options.profileDir = profile;
    options.addonLibrary = profile / "no-add-on.so";
    return options;
}

/// What a session running `script` shows.
inline std::string outputOf(const workbench_app::SessionOptions& options,
                            const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream out;
    workbench_app::runSession(options, lines, out);
    return out.str();
}

} // namespace app_testing
