// SPDX-License-Identifier: Apache-2.0
#include "CloseNames.hxx"

#include <algorithm>
#include <numeric>
#include <optional>

namespace workbench_app {

namespace {

constexpr std::size_t MAX_SUGGESTIONS = 3;

/// Letter case is a slip like any other: "TYPE" is meant as "type".
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

/// How many edits a name of this length may be away and still be a slip: a third of it, at
/// least one letter.
std::size_t allowedEdits(std::string_view candidate) {
    return std::max<std::size_t>(1, candidate.size() / 3);
}

/// Insertions, deletions, substitutions and swaps of two neighbours that turn one into the
/// other: "tpye" is one slip from "type". Three rows of the table are enough, so the cost in
/// memory is the candidate's length.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> beforePrevious(b.size() + 1), previous(b.size() + 1),
        current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            current[j] = std::min(
                {previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], beforePrevious[j - 2] + 1);
        }
        std::swap(beforePrevious, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

/// The edits from `typed` to `candidate` when it is a slip for it; none otherwise. A word
/// much longer than the name is no slip and is not compared at all, so an overlong word costs
/// no more than reading it.
std::optional<std::size_t> slipDistance(std::string_view typed, std::string_view candidate) {
    if (typed.empty() || typed.size() > candidate.size() + allowedEdits(candidate))
        return std::nullopt;
    const std::size_t distance = editDistance(typed, candidate);
    if (candidate.starts_with(typed) || distance <= allowedEdits(candidate))
        return distance;
    return std::nullopt;
}

} // namespace

std::vector<std::string> closeNames(std::string_view typed,
                                    const std::vector<std::string>& candidates) {
    std::vector<std::pair<std::size_t, std::string>> close;
    std::size_t nLongest = 0;
    for (const std::string& candidate : candidates)
        nLongest = std::max(nLongest, candidate.size() + allowedEdits(candidate));
    if (typed.size() > nLongest)
        return {};
    const std::string lowerTyped = lowerCase(typed);
    for (const std::string& candidate : candidates)
        if (const std::optional<std::size_t> distance =
                slipDistance(lowerTyped, lowerCase(candidate)))
            close.emplace_back(*distance, candidate);
    std::stable_sort(close.begin(), close.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < close.size() && i < MAX_SUGGESTIONS; ++i)
        names.push_back(close[i].second);
    return names;
}

} // namespace workbench_app
