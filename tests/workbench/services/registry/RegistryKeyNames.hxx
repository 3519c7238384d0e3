// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XRegistryKey.hxx>

#include <string>
#include <vector>

namespace registry_test {

/// The names of the keys directly below `xKey`, in the order the registry gives them.
inline std::vector<std::string> namesBelow(const vost::Reference<vost::XRegistryKey>& xKey) {
    std::vector<std::string> names;
    for (const vost::OUString& name : xKey->getKeyNames())
        names.push_back(name.toUtf8());
    return names;
}

} // namespace registry_test
