// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "LineSource.hxx"
#include "SessionOptions.hxx"

#include <istream>
#include <ostream>

namespace workbench_app {

/// Runs one workbench session: starts the host with the add-on, runs every command line from
/// `commands` (a script: each echoed with its number; `#` starts a comment), drawing the
/// window after each command that changes it, and ends the host. Returns the exit status: 1
/// when the start or a script's line failed, 0 otherwise (a person at a terminal sees each
/// refusal as it comes).
/// Refusals and the host's messages go to `errors`, the drawing to `out`.
int runSession(const workbench_session::SessionOptions& options, LineSource& commands,
               std::ostream& out, std::ostream& errors);
/// The same with everything on `out`.
int runSession(const workbench_session::SessionOptions& options, LineSource& commands,
               std::ostream& out);
/// The same for a script read from `commands`.
int runSession(const workbench_session::SessionOptions& options, std::istream& commands,
               std::ostream& out);

} // namespace workbench_app
