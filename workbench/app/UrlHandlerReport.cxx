#include "UrlHandlerReport.hxx"

#include "VisibleText.hxx"

#include <filesystem>

namespace workbench_app {

UrlHandlerReport::UrlHandlerReport(workbench::HostContext& host)
    : m_rHost(host), m_nReported(host.journal.position()) {}

void UrlHandlerReport::report(bool bWait, std::ostream& out) {
    if (bWait)
        m_rHost.handlerRuns->waitForAll();
    const workbench::Journal::Since news = m_rHost.journal.entriesSince(m_nReported);
    for (const workbench::Journal::Entry& entry : news.entries) {
        if (entry.operation == "SystemShellExecute.launch")
            out << "URL handed to the URL handler: " << visibleText(entry.detail) << "\n";
        if (entry.operation == "SystemShellExecute.errorMessage")
            out << "The host says: " << visibleText(entry.detail) << "\n";
    }
    m_nReported = news.position;
    for (const workbench::HandlerRuns::Run& run : m_rHost.handlerRuns->takeEnded())
        out << "URL handler " << visibleText(std::filesystem::path(run.handler).filename().string())
            << " " << visibleText(run.ending) << ": " << visibleText(run.url) << "\n";
}

} // namespace workbench_app
