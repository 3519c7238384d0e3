// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace workbench_app {

/// The names among `candidates` that `typed` is probably a slip for: few edits away, or
/// beginning with it; closest first, at most three.
std::vector<std::string> closeNames(std::string_view typed,
                                    const std::vector<std::string>& candidates);

} // namespace workbench_app
