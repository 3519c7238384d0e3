// SPDX-License-Identifier: Apache-2.0
#include "HostNotices.hxx"

namespace workbench_desktop {

// Turns journal entries into notices by remembering a read position: it begins at the journal's
// position at construction, so earlier entries are not told, and each news() call reads on from
// the last one.
HostNotices::HostNotices(workbench::HostContext& host)
    : m_rHost(host), m_nRead(host.journal.position()) {}

std::vector<HostNotices::Notice> HostNotices::news() {
    const workbench::Journal::Since since = m_rHost.journal.entriesSince(m_nRead);
    m_nRead = since.position;
    std::vector<Notice> news;
    // Entries with other operations are passed over, so the result can be empty even when the
    // journal has grown.
    for (const workbench::Journal::Entry& entry : since.entries) {
        if (entry.operation == "SystemShellExecute.launch")
            news.push_back({Notice::Kind::UrlOpened, "Opened " + entry.detail});
        if (entry.operation == "SystemShellExecute.errorMessage")
            news.push_back({Notice::Kind::Warning, entry.detail});
        if (entry.operation == "Profile.notWritable")
            news.push_back({Notice::Kind::Warning,
                            "Your settings cannot be stored: " + entry.detail +
                                "\nThe program goes on; what you change now is kept until it "
                                "ends, not for the next start."});
    }
    return news;
}

} // namespace workbench_desktop
