#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

/// The host calls a component made, in order, for tests where order matters and for the
/// workbench to show what happened ("SystemShellExecute.execute https://...").
///
/// Tests need all of it; a host that runs for hours keeps only the newest entries up to a
/// capacity, dropping the oldest first, and counts what it dropped.
class Journal {
public:
    struct Entry {
        std::string operation;
        std::string detail;
    };

    /// No capacity: every entry is kept.
    explicit Journal(std::optional<std::size_t> capacity = std::nullopt);

    void record(std::string operation, std::string detail = {});
    std::vector<Entry> entries() const;
    /// Entries whose operation is exactly `operation`.
    std::vector<Entry> entries(std::string_view operation) const;
    std::size_t count(std::string_view operation) const;
    /// How many entries it has taken since it began, those dropped or emptied out too: a place
    /// in the journal that entriesSince reads on from.
    std::size_t recorded() const;
    /// The entries taken after the first `nRecorded`, as far as they are still kept.
    std::vector<Entry> entriesSince(std::size_t nRecorded) const;
    /// How many entries went for lack of room since the journal began.
    std::size_t dropped() const;
    /// Empties the journal; what it empties counts as read, not as dropped.
    void clear();

private:
    const std::optional<std::size_t> m_nCapacity;
    mutable std::mutex m_aMutex;
    std::deque<Entry> m_aEntries;
    std::size_t m_nDropped = 0;
    std::size_t m_nRecorded = 0;
};

} // namespace workbench
