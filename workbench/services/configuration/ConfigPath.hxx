// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

/// The segments of a configuration node path, outermost first. Segment names may contain dots.
using NodePath = std::vector<std::string>;

/// "/a.b/c/", "a.b/c" and "/a.b/c" all give {"a.b", "c"}. An empty segment ("a//b") or an
/// empty path gives nothing.
std::optional<NodePath> parseNodePath(std::string_view text);

/// The canonical text of a path: "/a.b/c".
std::string nodePathText(const NodePath& path);

} // namespace workbench
