// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/setup/StandInHost.hxx>

#include <functional>
#include <string_view>
#include <vector>

namespace fault_sweep {

/// Something a person does with a host that has the add-on installed, from the first window to
/// the last one closed. The sweep runs it again and again, each time with one host call failing,
/// so it must make the same calls in the same order on every run until the fault, and must
/// itself call nothing through the host's seam: every fault it meets is then one that the
/// add-on or the host meets on the person's behalf.
struct Scenario {
    std::string_view name;
    /// Puts the add-on into a fresh host, as installing it does.
    std::function<void(workbench::StandInHost&)> install;
    /// Works the host; returns when every window it opened is closed again.
    std::function<void(workbench::StandInHost&)> drive;
};

/// The workbench's scripted sessions (workbench_app::runSession) make their own host: as
/// scenarios they need `drive` to become a run that hands the host back through
/// SessionOptions::onHostCreated, and the workbench's command loop to journal what it catches
/// through runPersonAction, so that the runner sees a failure passed on.

/// Every scenario the sweep drives.
const std::vector<Scenario>& scenarios();
/// The scenario of that name; nullptr for none.
const Scenario* findScenario(std::string_view name);

} // namespace fault_sweep
