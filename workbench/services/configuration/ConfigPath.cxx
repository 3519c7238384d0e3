// SPDX-License-Identifier: Apache-2.0
#include "ConfigPath.hxx"

namespace workbench {

// Converts node paths between slash-separated text and lists of segments. Parsing strips at most
// one slash from each end and then cuts at each remaining one, so "//a" still starts with an empty
// segment and gives nothing.
std::optional<NodePath> parseNodePath(std::string_view text) {
    if (text.starts_with('/'))
        text.remove_prefix(1);
    if (text.ends_with('/'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    NodePath path;
    while (true) {
        const std::size_t slash = text.find('/');
        // With no slash left, find gives npos and substr takes the whole rest as the last segment.
        const std::string_view segment = text.substr(0, slash);
        if (segment.empty())
            return std::nullopt;
        path.emplace_back(segment);
        if (slash == std::string_view::npos)
            return path;
        text.remove_prefix(slash + 1);
    }
}

std::string nodePathText(const NodePath& path) {
    std::string text;
    for (const std::string& segment : path)
        text += "/" + segment;
    return text;
}

} // namespace workbench
