#include "UrlHandlerReport.hxx"

#include <filesystem>
#include <set>
#include <string_view>

namespace workbench_app {

namespace {

/// The length of the well-formed UTF-8 sequence of two or more bytes at the start of `rest`,
/// or 0.
std::size_t utf8SequenceLength(std::string_view rest) {
    const auto byte = [rest](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    const unsigned char lead = byte(0);
    std::size_t nLength = 0;
    unsigned char low = 0x80, high = 0xBF; // what the second byte may be
    if (lead >= 0xC2 && lead <= 0xDF) {
        nLength = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        low = lead == 0xE0 ? 0xA0 : low;   // no overlong form
        high = lead == 0xED ? 0x9F : high; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high; // nothing past U+10FFFF
    }
    if (nLength == 0 || rest.size() < nLength || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < nLength; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return nLength;
}

/// One line a handler wrote, as it can be shown at a terminal without acting on it: control
/// characters (C0, DEL, C1) and bytes that are not UTF-8 become visible escapes ("\x1b",
/// "\u009b"), so a handler cannot clear the screen or fake the workbench's own output.
std::string visibleLine(std::string_view line) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += line[i++];
            continue;
        }
        const std::size_t nLength = utf8SequenceLength(line.substr(i));
        const auto second = nLength ? static_cast<unsigned char>(line[i + 1]) : 0;
        if (nLength > 0 && !(byte == 0xC2 && second < 0xA0)) {
            shown += line.substr(i, nLength);
            i += nLength;
        } else if (nLength > 0) {
            shown += std::string("\\u00") + HEX[second >> 4] + HEX[second & 0xF];
            i += nLength;
        } else {
            shown += std::string("\\x") + HEX[byte >> 4] + HEX[byte & 0xF];
            ++i;
        }
    }
    return shown;
}

void showOutput(const workbench::HandlerRuns::Run& run, std::ostream& out) {
    std::string_view rest = run.output;
    while (!rest.empty()) {
        const std::size_t nEnd = rest.find('\n');
        out << "  | " << visibleLine(rest.substr(0, nEnd)) << "\n";
        rest = nEnd == std::string_view::npos ? std::string_view() : rest.substr(nEnd + 1);
    }
    if (run.nOutputDropped > 0)
        out << "  | (and " << run.nOutputDropped << " bytes more, not kept)\n";
}

std::string handlerName(const workbench::HandlerRuns::Run& run) {
    return std::filesystem::path(run.handler).filename().string();
}

/// "10 s", "0.5 s".
std::string seconds(std::chrono::milliseconds duration) {
    std::string shown = std::to_string(duration.count() / 1000);
    if (const auto nFraction = duration.count() % 1000; nFraction != 0) {
        std::string fraction = std::to_string(1000 + nFraction).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        shown += "." + fraction;
    }
    return shown + " s";
}

} // namespace

UrlHandlerReport::UrlHandlerReport(workbench::HostContext& host)
    : m_rHost(host), m_nReported(journalPosition()) {}

std::size_t UrlHandlerReport::journalPosition() const {
    return m_rHost.journal.dropped() + m_rHost.journal.entries().size();
}

std::size_t UrlHandlerReport::report(std::chrono::milliseconds waitLimit, std::ostream& out) {
    const std::vector<workbench::HandlerRuns::Run> going =
        m_rHost.handlerRuns->waitForAll(waitLimit);
    reportLaunches(out);
    std::size_t nFailed = 0;
    std::set<std::size_t> ended;
    for (const workbench::HandlerRuns::Run& run : m_rHost.handlerRuns->takeEnded()) {
        out << "URL handler " << handlerName(run) << " " << run.ending << ": " << run.url << "\n";
        showOutput(run, out);
        nFailed += run.bFailed ? 1 : 0;
        ended.insert(run.number);
    }
    // One that ended since the wait gave up on it has just been shown as it ended.
    for (const workbench::HandlerRuns::Run& run : going)
        if (!ended.contains(run.number)) {
            out << "URL handler " << handlerName(run) << " has not ended after "
                << seconds(waitLimit)
                << "; it is left running, and shows here once it ends: " << run.url << "\n";
            ++nFailed;
        }
    return nFailed;
}

void UrlHandlerReport::reportLaunches(std::ostream& out) {
    const std::size_t nDropped = m_rHost.journal.dropped();
    const std::vector<workbench::Journal::Entry> entries = m_rHost.journal.entries();
    for (std::size_t i = m_nReported > nDropped ? m_nReported - nDropped : 0; i < entries.size();
         ++i) {
        if (entries[i].operation == "SystemShellExecute.launch")
            out << "URL handed to the URL handler: " << entries[i].detail << "\n";
        if (entries[i].operation == "SystemShellExecute.errorMessage")
            out << "The host says: " << entries[i].detail << "\n";
    }
    m_nReported = nDropped + entries.size();
}

} // namespace workbench_app
