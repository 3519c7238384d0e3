// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "JournalDetail.hxx"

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

    /// What the journal took since a position, and its position now.
    struct Since {
        /// Those of them it still holds, oldest first.
        std::vector<Entry> entries;
        std::size_t position = 0;
    };

    /// No capacity: every entry is kept.
    explicit Journal(std::optional<std::size_t> capacity = std::nullopt);

    void record(std::string operation, std::string detail = {});
    /// Records a call or event by its name in the host's own tables, which live as long as the
    /// program: neither is copied or formatted until the journal is read.
    void recordListed(std::string_view listedOperation, JournalDetail detail);
    std::vector<Entry> entries() const;
    /// Entries whose operation is exactly `operation`.
    std::vector<Entry> entries(std::string_view operation) const;
    std::size_t count(std::string_view operation) const;
    /// How many entries went for lack of room since the journal began.
    std::size_t dropped() const;
    /// How many entries the journal has taken since it began, those dropped or cleared too.
    std::size_t position() const;
    /// The entries taken since the journal stood at `nPosition` (a position() given before),
    /// copying only those: a reader that comes back for what is new pays for that alone.
    Since entriesSince(std::size_t nPosition) const;
    /// Empties the journal; what it empties counts as read, not as dropped.
    void clear();

private:
    /// An entry as it was recorded: the name as a view of a listed one or, for any other, a
    /// copy of its own.
    struct Recorded {
        std::string_view listedOperation;
        std::string ownOperation;
        JournalDetail detail;

        std::string_view operation() const {
            return listedOperation.empty() ? std::string_view(ownOperation) : listedOperation;
        }
        Entry entry() const { return {std::string(operation()), detail.text()}; }
    };

    void keep(Recorded recorded);
    /// Under the lock: the entries of `from` on, as readers see them.
    std::vector<Entry> entriesFrom(std::size_t nFrom) const;

    const std::optional<std::size_t> m_nCapacity;
    /// Guards the entries: every host operation records one, on whatever thread it is called.
    mutable std::mutex m_aMutex;
    std::deque<Recorded> m_aEntries;
    std::size_t m_nDropped = 0;
    std::size_t m_nTaken = 0;
};

} // namespace workbench
