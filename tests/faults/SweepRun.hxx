// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Scenario.hxx"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fault_sweep {

/// One call of one operation, counted from 1 as the journal counts them during a scenario.
struct FaultPoint {
    std::string operation;
    int call = 0;
};

/// What a scripted session leaves alive, counted from before its first host started: once the
/// (last) host has ended, with the add-on still loaded, and once the add-on is unloaded too.
struct SessionObjects {
    std::int64_t hostEnded = 0;
    std::int64_t unloaded = 0;
};

/// What one run of a scenario showed.
struct RunReport {
    /// The calls of each host operation during the scenario.
    std::map<std::string, std::size_t> calls;
    /// Everything that went against the add-on's design, each naming what and where.
    std::vector<std::string> problems;
    /// "<operation> <detail>" of every journal entry of the scenario, in order.
    std::vector<std::string> journal;
    /// For a scripted session: what it left alive.
    std::optional<SessionObjects> objects;
};

/// Runs `rScenario` once on a fresh host and profile, with `fault` (when given) raising its
/// operation's exception, and checks what every run must show: the scenario reaches its end,
/// the live-object count is back where it started once the windows are closed, a new host on
/// the same profile reads the add-on's options without a problem, and the fault fired and ended
/// as the add-on's design says (FaultExpectations).
///
/// Once per process: the add-on keeps its options store, bound to the first host that asked,
/// for the process's life.
RunReport runScenario(const Scenario& rScenario, const std::optional<FaultPoint>& fault);

} // namespace fault_sweep
