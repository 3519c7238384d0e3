// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/core/FaultInjector.hxx>

#include <string>
#include <string_view>

namespace fault_sweep {

/// What becomes of a host failure that the add-on meets.
enum class Outcome {
    /// The add-on catches it and leaves the feature out: the host never hears of it.
    Dropped,
    /// It leaves the add-on and reaches the host's caller, which journals it and goes on.
    PassedOn,
    /// Dropped at one call site and passed on at another, and the journal does not show which
    /// site made the call: only what holds for both is checked (the scenario goes on to its
    /// end, nothing leaks, the configuration stays readable).
    DependsOnCaller,
};

/// What the add-on keeps, by its design, once the windows are closed after the failure; it
/// goes when the library is unloaded.
enum class KeptUntilUnload {
    Nothing,
    /// The registry's item of the one window whose watch could not be set up: the item was
    /// appended before the frame failed to take its event listener, so no `disposing` ever
    /// removes it.
    OneWindowsRegistryItem,
};

/// The exceptions a host operation raises, by the class it throws.
enum class HostException {
    Runtime,
    IllegalArgument,
    NoSuchElement,
    IO,
    WrappedTarget,
};

/// What the add-on's design says of one host operation that it calls: what the operation raises
/// when it fails, and what becomes of that failure. Where one operation has different outcomes
/// at different calls, the table keys them by the call's journal detail (the service or node
/// it names).
struct FaultExpectation {
    std::string_view operation;
    HostException raises;
    Outcome outcome;
    /// Which feature of the add-on the failure belongs to, and why it ends that way.
    std::string_view why;
    /// When set, only calls whose journal detail starts with it; the first row that matches
    /// wins.
    std::string_view detail = {};
    KeptUntilUnload kept = KeptUntilUnload::Nothing;
};

/// The row for a call of `operation` with `detail`; nullptr when the add-on never calls it.
const FaultExpectation* expectationFor(std::string_view operation, std::string_view detail);
/// Whether the add-on calls `operation` at all.
bool isSwept(std::string_view operation);
/// The first row of `operation`, whose exception every row of it shares; nullptr for none.
const FaultExpectation* firstRowOf(std::string_view operation);

/// Arms the `call`-th call of `rExpectation`'s operation from now with its exception, carrying
/// `message`.
void armExpected(workbench::FaultInjector& rFaults, const FaultExpectation& rExpectation, int call,
                 const std::string& message);

} // namespace fault_sweep
