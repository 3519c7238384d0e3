#include "UrlHandlerReport.hxx"

#include "VisibleText.hxx"

#include <filesystem>

namespace workbench_app {

UrlHandlerReport::UrlHandlerReport(workbench::HostContext& host)
    : m_rHost(host), m_nReported(journalPosition()) {}

std::size_t UrlHandlerReport::journalPosition() const {
    return m_rHost.journal.dropped() + m_rHost.journal.entries().size();
}

void UrlHandlerReport::report(bool bWait, std::ostream& out) {
    if (bWait)
        m_rHost.handlerRuns->waitForAll();
    const std::size_t nDropped = m_rHost.journal.dropped();
    const std::vector<workbench::Journal::Entry> entries = m_rHost.journal.entries();
    for (std::size_t i = m_nReported > nDropped ? m_nReported - nDropped : 0; i < entries.size();
         ++i) {
        if (entries[i].operation == "SystemShellExecute.launch")
            out << "URL handed to the URL handler: " << visibleText(entries[i].detail) << "\n";
        if (entries[i].operation == "SystemShellExecute.errorMessage")
            out << "The host says: " << visibleText(entries[i].detail) << "\n";
    }
    m_nReported = nDropped + entries.size();
    for (const workbench::HandlerRuns::Run& run : m_rHost.handlerRuns->takeEnded())
        out << "URL handler " << visibleText(std::filesystem::path(run.handler).filename().string())
            << " " << visibleText(run.ending) << ": " << visibleText(run.url) << "\n";
}

} // namespace workbench_app
