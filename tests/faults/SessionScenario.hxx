// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "SweepRun.hxx"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fault_sweep {

/// One of the workbench's scripted sessions (tests/e2e/sessions) as a sweep scenario: its
/// scripts run in order on one profile, each a start of the workbench with the add-on loaded
/// from the built library, as the program loads it.
struct SessionScenario {
    std::string name;
    /// NAME.commands, then NAME.2.commands when there is one.
    std::vector<std::filesystem::path> scripts;
    /// The program arguments of NAME.options, one a line; none without the file.
    std::vector<std::string> arguments;
};

/// Every scripted session that drives the add-on: all but those about a start without it.
const std::vector<SessionScenario>& sessionScenarios();
/// The session scenario of that name; nullptr for none.
const SessionScenario* findSessionScenario(std::string_view name);

/// Runs the session's scripts on a fresh profile, with `fault` (when given) raising at that
/// call counted over all of them, and checks what every run must show (see runScenario): the
/// live objects are compared with `baseline`, the fault-free recording's count at the same
/// points, since a loaded add-on keeps its options store, and through it the host's service
/// manager, until it is unloaded.
///
/// Once per process: only the first script's leaks are checked by LeakSanitizer, whose check
/// runs once, before that script's add-on is unloaded; what it keeps by design is unreachable
/// once unloaded.
RunReport runSessionScenario(const SessionScenario& rScenario,
                             const std::optional<FaultPoint>& fault,
                             const std::optional<SessionObjects>& baseline);

} // namespace fault_sweep
