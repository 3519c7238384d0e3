// SPDX-License-Identifier: Apache-2.0
#include "StringArgument.hxx"

namespace workbench {

using namespace vost;

// Scans the arguments in order and passes over a matching name whose value is no string, so a
// later argument of that name can still answer.
std::optional<OUString> stringArgument(const Sequence<PropertyValue>& lArgs, const char* pName) {
    for (const PropertyValue& rArg : lArgs) {
        OUString sValue;
        if (rArg.Name.equalsAscii(pName) && (rArg.Value >>= sValue))
            return sValue;
    }
    return std::nullopt;
}

} // namespace workbench
