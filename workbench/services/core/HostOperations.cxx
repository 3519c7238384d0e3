// SPDX-License-Identifier: Apache-2.0
#include "HostOperations.hxx"

#include <algorithm>

namespace workbench {

// Finds an operation by exact, case-sensitive comparison along the constant table, so the pointer
// it returns stays valid while the program runs.
const HostOperationInfo* findHostOperation(std::string_view name) {
    const auto* it =
        std::find_if(std::begin(HOST_OPERATIONS), std::end(HOST_OPERATIONS),
                     [name](const HostOperationInfo& info) { return info.name == name; });
    return it == std::end(HOST_OPERATIONS) ? nullptr : it;
}

} // namespace workbench
