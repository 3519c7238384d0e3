#include "CloseNames.hxx"

#include <algorithm>
#include <numeric>

namespace workbench_app {

namespace {

constexpr std::size_t MAX_SUGGESTIONS = 3;

/// Insertions, deletions, substitutions and swaps of two neighbours that turn one into the
/// other: "tpye" is one slip from "type".
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    std::iota(d[0].begin(), d[0].end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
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
