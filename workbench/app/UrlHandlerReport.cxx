// SPDX-License-Identifier: Apache-2.0
#include "UrlHandlerReport.hxx"

#include "VisibleText.hxx"

#include <services/system/HandlerRuns.hxx>

#include <filesystem>
#include <set>
#include <string_view>

namespace workbench_app {

namespace {

// Tells a person what became of the URLs handed to the URL handler. report waits for the runs,
// prints what the journal gained since the last report, then the runs that ended with their
// output, and finally those still going. m_nReported carries the journal position from one call to
// the next, so an entry is not printed twice.
void showOutput(const workbench::HandlerRuns::Run& run, std::ostream& out) {
    std::string_view rest = run.output;
    while (!rest.empty()) {
        // Without a newline the rest is the last line. "a\nb\n" gives two lines, with no empty
        // third one for the closing newline.
        const std::size_t nEnd = rest.find('\n');
        out << "  | " << visibleText(rest.substr(0, nEnd)) << "\n";
        rest = nEnd == std::string_view::npos ? std::string_view() : rest.substr(nEnd + 1);
    }
    if (run.nOutputDropped > 0)
        out << "  | (and " << run.nOutputDropped << " bytes more, not kept)\n";
}

std::string handlerName(const workbench::HandlerRuns::Run& run) {
    return visibleText(std::filesystem::path(run.handler).filename().string());
}

/// "10 s", "0.5 s".
std::string seconds(std::chrono::milliseconds duration) {
    std::string shown = std::to_string(duration.count() / 1000);
    if (const auto nFraction = duration.count() % 1000; nFraction != 0) {
        // Adding 1000 and cutting the first digit keeps leading zeros: for 1050 ms the remainder
        // 50 becomes "1050", then "050", then "05", and the result is "1.05 s".
        std::string fraction = std::to_string(1000 + nFraction).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        shown += "." + fraction;
    }
    return shown + " s";
}

} // namespace

// Starts at the journal's present end, so entries made before this object existed are not
// reported.
UrlHandlerReport::UrlHandlerReport(workbench::HostContext& host)
    : m_rHost(host), m_nReported(host.journal.position()) {}

std::size_t UrlHandlerReport::report(std::chrono::milliseconds waitLimit, std::ostream& out) {
    // Waiting comes first so that handlers ending within the limit are shown in this report. The
    // result lists those still running when the wait gave up.
    const std::vector<workbench::HandlerRuns::Run> going =
        workbench::HandlerRuns::of(m_rHost)->waitForAll(waitLimit);
    reportLaunches(out);
    std::size_t nFailed = 0;
    std::set<std::size_t> ended;
    for (const workbench::HandlerRuns::Run& run :
         workbench::HandlerRuns::of(m_rHost)->takeEnded()) {
        out << "URL handler " << handlerName(run) << " " << visibleText(run.ending) << ": "
            << visibleText(run.url) << "\n";
        showOutput(run, out);
        nFailed += run.bFailed ? 1 : 0;
        ended.insert(run.number);
    }
    // One that ended since the wait gave up on it has just been shown as it ended.
    for (const workbench::HandlerRuns::Run& run : going)
        if (!ended.contains(run.number)) {
            out << "URL handler " << handlerName(run) << " has not ended after "
                << seconds(waitLimit)
                << "; it is left running, and shows here once it ends: " << visibleText(run.url)
                << "\n";
            // A handler that outlasts the limit counts as a failure of this report, just like one
            // that ended badly.
            ++nFailed;
        }
    return nFailed;
}

void UrlHandlerReport::reportLaunches(std::ostream& out) {
    const workbench::Journal::Since news = m_rHost.journal.entriesSince(m_nReported);
    for (const workbench::Journal::Entry& entry : news.entries) {
        if (entry.operation == "SystemShellExecute.launch")
            out << "URL handed to the URL handler: " << visibleText(entry.detail) << "\n";
        if (entry.operation == "SystemShellExecute.errorMessage")
            out << "The host says: " << visibleText(entry.detail) << "\n";
    }
    // The position comes from the same reading as the entries, so one added while they were being
    // printed is left for the next report and not skipped.
    m_nReported = news.position;
}

} // namespace workbench_app
