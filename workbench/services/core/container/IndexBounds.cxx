// SPDX-License-Identifier: Apache-2.0
#include "IndexBounds.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

using namespace vost;

// Converts a signed index to a vector position or throws. With a limit of 3, indices 0 to 2 pass
// while -1 and 3 throw; a limit of 0 rejects all.
std::size_t checkedIndex(std::int32_t nIndex, std::size_t nLimit,
                         const Reference<XInterface>& xSource) {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= nLimit)
        throw IllegalArgumentException(
            OUString::fromUtf8("no element at index " + std::to_string(nIndex)), xSource, 0);
    return static_cast<std::size_t>(nIndex);
}

} // namespace workbench
