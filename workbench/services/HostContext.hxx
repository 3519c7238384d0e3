#pragma once

#include "FaultInjector.hxx"
#include "HostSetup.hxx"
#include "Journal.hxx"

namespace workbench {

/// What every service of one stand-in host shares: its files, its journal, its faults.
struct HostContext {
    explicit HostContext(HostSetup hostSetup) : setup(std::move(hostSetup)) {}

    const HostSetup setup;
    Journal journal;
    FaultInjector faults;
};

} // namespace workbench
