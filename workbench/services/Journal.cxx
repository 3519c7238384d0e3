#include "Journal.hxx"

#include <algorithm>

namespace workbench {

Journal::Journal(std::optional<std::size_t> capacity) : m_nCapacity(capacity) {}

void Journal::record(std::string operation, std::string detail) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aEntries.push_back({std::move(operation), std::move(detail)});
    ++m_nRecorded;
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

std::size_t Journal::recorded() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return m_nRecorded;
}

std::vector<Journal::Entry> Journal::entriesSince(std::size_t nRecorded) const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    const std::size_t nNew = m_nRecorded > nRecorded ? m_nRecorded - nRecorded : 0;
    const std::size_t nKept = std::min(nNew, m_aEntries.size());
    return {m_aEntries.end() - static_cast<std::ptrdiff_t>(nKept), m_aEntries.end()};
}

std::size_t Journal::dropped() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return m_nDropped;
}

void Journal::clear() {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aEntries.clear();
}

} // namespace workbench
