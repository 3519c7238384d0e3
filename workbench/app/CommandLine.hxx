// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ProfileFolder.hxx>
#include <SessionOptions.hxx>

#include <optional>
#include <string>

namespace workbench_app {

/// What the program's arguments ask for.
struct ProgramRequest {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    workbench_session::SessionOptions options;
    /// --script FILE; empty: the standard input.
    std::string scriptFile;
    bool scriptGiven = false;
    /// For Refuse: what was wrong.
    std::string problem;
};

/// Reads the program's arguments over `defaults` (the installed files, the built add-on).
ProgramRequest parseCommandLine(int argc, char** argv,
                                const workbench_session::SessionOptions& defaults);

/// The text of --help.
std::string usageText(const char* pProgram);

} // namespace workbench_app
