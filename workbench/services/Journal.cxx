/*
 * Records entries in order under a mutex and hands out copies, so readers hold no lock while they
 * look at them. Positions count every entry ever taken, which keeps them valid after old entries
 * are dropped or cleared.
 */
#include "Journal.hxx"

#include <algorithm>

namespace workbench {

Journal::Journal(std::optional<std::size_t> capacity) : m_nCapacity(capacity) {}

void Journal::record(std::string operation, std::string detail) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aEntries.push_back({std::move(operation), std::move(detail)});
    ++m_nTaken;
    // The new entry goes in first and the oldest then leaves, so a capacity of 0 keeps nothing and
    // counts each entry as dropped.
    if (m_nCapacity && m_aEntries.size() > *m_nCapacity) {
        m_aEntries.pop_front();
        ++m_nDropped;
    }
}

std::vector<Journal::Entry> Journal::entries() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return {m_aEntries.begin(), m_aEntries.end()};
}

std::vector<Journal::Entry> Journal::entries(std::string_view operation) const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    std::vector<Entry> result;
    for (const Entry& entry : m_aEntries)
        if (entry.operation == operation)
            result.push_back(entry);
    return result;
}

std::size_t Journal::count(std::string_view operation) const { return entries(operation).size(); }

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
    // With 10 taken and 4 held, the first 6 are gone. Position 8 skips 2 and returns the last two;
    // position 3 skips none and returns all four; 10 or more returns nothing.
    const std::size_t nFirstHeld = m_nTaken - m_aEntries.size();
    const std::size_t nSkipped =
        nPosition > nFirstHeld ? std::min(nPosition, m_nTaken) - nFirstHeld : 0;
    return {{m_aEntries.begin() + static_cast<std::ptrdiff_t>(nSkipped), m_aEntries.end()},
            m_nTaken};
}

void Journal::clear() {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aEntries.clear();
}

} // namespace workbench
