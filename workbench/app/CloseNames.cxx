#include "CloseNames.hxx"

#include <algorithm>
#include <numeric>

namespace workbench_app {

namespace {

constexpr std::size_t MAX_SUGGESTIONS = 3;

/// Insertions, deletions and substitutions that turn one into the other.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

/// A slip: at most a third of the name wrong, and at least one letter.
bool isClose(std::string_view typed, std::string_view candidate, std::size_t distance) {
    return candidate.starts_with(typed) ||
           distance <= std::max<std::size_t>(1, candidate.size() / 3);
}

} // namespace

std::vector<std::string> closeNames(std::string_view typed,
                                    const std::vector<std::string>& candidates) {
    std::vector<std::pair<std::size_t, std::string>> close;
    for (const std::string& candidate : candidates)
        if (const std::size_t distance = editDistance(typed, candidate);
            !typed.empty() && isClose(typed, candidate, distance))
            close.emplace_back(distance, candidate);
    std::stable_sort(close.begin(), close.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < close.size() && i < MAX_SUGGESTIONS; ++i)
        names.push_back(close[i].second);
    return names;
}

} // namespace workbench_app
