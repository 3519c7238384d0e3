#pragma once

#include <services/HostContext.hxx>

#include <cstddef>
#include <ostream>

namespace workbench_app {

/// Shows a person every URL the host handed to the desktop's URL handler since the last
/// report, the host's message when the handler could not start, and how each handler run
/// ended.
class UrlHandlerReport {
public:
    explicit UrlHandlerReport(workbench::HostContext& host);
    /// With `bWait` it first waits until every handler run started so far has ended, so that
    /// what is shown does not depend on how fast the handler is.
    void report(bool bWait, std::ostream& out);

private:
    workbench::HostContext& m_rHost;
    /// The journal's position at the last report: only what it took since is read.
    std::size_t m_nReported;
};

} // namespace workbench_app
