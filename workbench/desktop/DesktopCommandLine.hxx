// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <SessionOptions.hxx>

#include <string>
#include <vector>

namespace workbench_desktop {

/// What trevik-desktop's arguments ask for: the terminal workbench's options of a session
/// (--profile, --addon, --url-handler, files to open), --help and --version.
struct DesktopRequest {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    workbench_session::SessionOptions options;
    /// For Refuse: what was wrong.
    std::string problem;
};

/// Reads the arguments (without the program's name) over `defaults`: the installed files, and
/// the default profile unless --profile names one.
DesktopRequest parseDesktopArguments(const std::vector<std::string>& arguments,
                                     const workbench_session::SessionOptions& defaults);

/// The text of --help.
std::string desktopUsageText();

} // namespace workbench_desktop
