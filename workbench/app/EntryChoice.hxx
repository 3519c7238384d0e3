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

} // namespace workbench_app
