// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/core/HostContext.hxx>

#include <chrono>
#include <cstddef>
#include <ostream>

namespace workbench_app {

/// Shows a person every URL the host handed to the desktop's URL handler since the last
/// report, the host's message when the handler could not start, and how each handler run
/// ended, with what it wrote to its standard output and error.
class UrlHandlerReport {
public:
    explicit UrlHandlerReport(workbench::HostContext& host);
    /// First waits, up to `waitLimit`, until every handler run started so far has ended, so
    /// that what they wrote shows with the command that started them (in a script, the same on
    /// every run). A run still going then is shown as left running; its end shows in a later
    /// report. Returns how many runs it showed failing: not started, not exiting with status 0,
    /// or still going after the wait.
    std::size_t report(std::chrono::milliseconds waitLimit, std::ostream& out);

private:
    void reportLaunches(std::ostream& out);

    workbench::HostContext& m_rHost;
    /// The journal's position at the last report: only what it took since is read.
    std::size_t m_nReported;
};

} // namespace workbench_app
