#include "Journal.hxx"

namespace workbench {

void Journal::record(std::string operation, std::string detail) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aEntries.push_back({std::move(operation), std::move(detail)});
}

std::vector<Journal::Entry> Journal::entries() const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return m_aEntries;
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

void Journal::clear() {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aEntries.clear();
}

} // namespace workbench
