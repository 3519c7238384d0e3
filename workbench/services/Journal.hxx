#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

/// The host calls a component made, in order, for tests where order matters and for the
/// workbench to show what happened ("SystemShellExecute.execute https://...").
class Journal {
public:
    struct Entry {
        std::string operation;
        std::string detail;
    };

    void record(std::string operation, std::string detail = {});
    std::vector<Entry> entries() const;
    /// Entries whose operation is exactly `operation`.
    std::vector<Entry> entries(std::string_view operation) const;
    std::size_t count(std::string_view operation) const;
    void clear();

private:
    mutable std::mutex m_aMutex;
    std::vector<Entry> m_aEntries;
};

} // namespace workbench
