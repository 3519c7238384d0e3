// SPDX-License-Identifier: Apache-2.0
#include "ConfigTree.hxx"

namespace workbench {

// Looks up groups and keys in the configuration tree. The path search descends one group per
// segment and gives null at the first one missing; an empty path gives the node itself. The
// non-const overloads reuse the const lookups and may cast const away because they start from a
// non-const node.
const ConfigNode* ConfigNode::find(const NodePath& path) const {
    const ConfigNode* node = this;
    for (const std::string& segment : path) {
        auto it = node->groups.find(segment);
        if (it == node->groups.end())
            return nullptr;
        node = &it->second;
    }
    return node;
}

ConfigNode* ConfigNode::find(const NodePath& path) {
    return const_cast<ConfigNode*>(static_cast<const ConfigNode*>(this)->find(path));
}

// Null when this node itself does not declare the key; child groups are not searched.
const ConfigProperty* ConfigNode::property(const std::string& name) const {
    auto it = properties.find(name);
    return it == properties.end() ? nullptr : &it->second;
}

ConfigProperty* ConfigNode::property(const std::string& name) {
    return const_cast<ConfigProperty*>(static_cast<const ConfigNode*>(this)->property(name));
}

} // namespace workbench
