// SPDX-License-Identifier: Apache-2.0
#pragma once

// A workbench session on the installed host's files and a fresh profile, with no add-on to
// load: what the workbench itself draws and refuses, without the add-on's toolbars.
#include <InstalledSessionOptions.hxx>
#include <RunSession.hxx>
#include <StagedLayout.hxx>

#include <filesystem>
#include <sstream>
#include <string>

namespace app_testing {

inline workbench_session::SessionOptions hostWithoutAddon(const std::filesystem::path& profile) {
    workbench_session::SessionOptions options =
        workbench_session::sessionOptionsFor(testing_support::stagedLayout(), profile);
    options.addonLibrary = profile / "no-add-on.so";
    return options;
}

/// What a session running `script` shows.
inline std::string outputOf(const workbench_session::SessionOptions& options,
                            const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream out;
    workbench_app::runSession(options, lines, out);
    return out.str();
}

} // namespace app_testing
