// SPDX-License-Identifier: Apache-2.0
#include "StoreReads.hxx"

namespace workbench {

using namespace vost;

// Reads group names and strings from the store without raising for a missing node or key. Both
// functions ask hasNode and elementKind first, since value raises for an undeclared key.
std::vector<std::string> childGroupNames(const ConfigurationStore& rStore, const NodePath& path) {
    std::vector<std::string> names;
    if (!rStore.hasNode(path))
        return names;
    for (const OUString& rName : rStore.elementNames(path)) {
        std::string name = rName.toUtf8();
        if (rStore.elementKind(path, name) == ConfigurationStore::ElementKind::Group)
            names.push_back(std::move(name));
    }
    return names;
}

OUString stringValue(const ConfigurationStore& rStore, const NodePath& path,
                     const std::string& name) {
    if (!rStore.hasNode(path) ||
        rStore.elementKind(path, name) != ConfigurationStore::ElementKind::Property)
        return OUString();
    OUString value;
    // A value that is void or no string leaves the result empty.
    rStore.value(path, name) >>= value;
    return value;
}

} // namespace workbench
