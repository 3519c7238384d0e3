// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "FaultExpectations.hxx"
#include "SweepRun.hxx"

#include <services/core/HostContext.hxx>

#include <filesystem>
#include <string>
#include <vector>

namespace fault_sweep {

// The checks every run of the sweep makes, whether its scenario drives a host itself or runs a
// workbench session.

/// Arms `rFault` on `rFaults` with the exception its operation raises, carrying a message that
/// names it. Raises std::invalid_argument for an operation the add-on never calls.
void armFault(workbench::FaultInjector& rFaults, const FaultPoint& rFault);

/// The row of the call `rFault` names, which has fired in the host that kept `rJournal`.
const FaultExpectation* expectationOfCall(const workbench::Journal& rJournal,
                                          const FaultPoint& rFault);

/// Whether the fault, which has fired, ended as its row says: dropped, or passed on to a host
/// that journaled it.
void checkOutcome(const workbench::Journal& rJournal, const FaultPoint& rFault,
                  std::vector<std::string>& rProblems);

/// "<operation> <detail>" of every journal entry, in order.
std::vector<std::string> journalLines(const workbench::Journal& rJournal);

/// A new process of the host on the same profile reads the add-on's stored search type.
void checkConfigurationReadable(const std::filesystem::path& rProfile,
                                std::vector<std::string>& rProblems);

} // namespace fault_sweep
