// SPDX-License-Identifier: Apache-2.0
#include "Journal.hxx"

#include <algorithm>

namespace workbench {

// Keeps entries in a queue under one mutex, in the order they were recorded. Both ways of
// recording end in the same step, which also counts the entry and enforces the capacity; readers
// get copies, with details turned into text while the lock is held.
Journal::Journal(std::optional<std::size_t> capacity) : m_nCapacity(capacity) {}

void Journal::record(std::string operation, std::string detail) {
    keep({{}, std::move(operation), JournalDetail(std::move(detail))});
}

void Journal::recordListed(std::string_view listedOperation, JournalDetail detail) {
    keep({listedOperation, {}, std::move(detail)});
}

void Journal::keep(Recorded recorded) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aEntries.push_back(std::move(recorded));
    ++m_nTaken;
    // One removal is enough, as each call adds one entry. With a capacity of 0 the new entry
    // itself goes at once, yet still counts as taken and dropped.
    if (m_nCapacity && m_aEntries.size() > *m_nCapacity) {
        m_aEntries.pop_front();
        ++m_nDropped;
    }
}

// The caller must hold the mutex and pass at most the number of held entries, or the subtraction
// below wraps round.
std::vector<Journal::Entry> Journal::entriesFrom(std::size_t nFrom) const {
    std::vector<Entry> result;
    result.reserve(m_aEntries.size() - nFrom);
    for (std::size_t n = nFrom; n < m_aEntries.size(); ++n)
        result.push_back(m_aEntries[n].entry());
    return result;
}

std::vector<Journal::Entry> Journal::entries() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return entriesFrom(0);
}

std::vector<Journal::Entry> Journal::entries(std::string_view operation) const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    std::vector<Entry> result;
    for (const Recorded& recorded : m_aEntries)
        if (recorded.operation() == operation)
            result.push_back(recorded.entry());
    return result;
}

std::size_t Journal::count(std::string_view operation) const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return static_cast<std::size_t>(
        std::count_if(m_aEntries.begin(), m_aEntries.end(),
                      [&](const Recorded& recorded) { return recorded.operation() == operation; }));
}

std::size_t Journal::dropped() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return m_nDropped;
}

std::size_t Journal::position() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return m_nTaken;
}

Journal::Since Journal::entriesSince(std::size_t nPosition) const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    // With 10 taken and 4 held, the first held is number 6: position 8 skips 2, position 3 skips
    // none, and position 12 is cut to 10 and skips all 4.
    const std::size_t nFirstHeld = m_nTaken - m_aEntries.size();
    const std::size_t nSkipped =
        nPosition > nFirstHeld ? std::min(nPosition, m_nTaken) - nFirstHeld : 0;
    return {entriesFrom(nSkipped), m_nTaken};
}

void Journal::clear() {
    std::lock_guard<std::mutex> guard(m_aMutex);
    // The taken count stays, so positions handed out earlier remain usable.
    m_aEntries.clear();
}

} // namespace workbench
