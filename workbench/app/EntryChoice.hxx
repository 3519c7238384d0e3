// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>

#include <cstddef>
#include <string>
#include <vector>

namespace workbench_app {

/// The position (from 0) of the entry that `choice` names among `labels`: its number from 1,
/// or its label (ignoring ASCII case). CommandError naming `pList` and its entries otherwise.
std::size_t chosenEntry(const std::string& choice, const std::vector<vost::OUString>& labels,
                        const char* pList);

/// The steps of a path to a menu entry, from the menu down: "1.2" (numbers and dots),
/// "Search/Create Search Link" (any text with slashes), or one number or label ("Paste...").
/// UsageError for a path with an empty step ("1.", "1..2", "/Copy").
std::vector<std::string> entryPath(const std::string& path);

} // namespace workbench_app
