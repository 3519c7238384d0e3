// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigurationStore.hxx"

#include <string>
#include <vector>

namespace workbench {

// What the host's own machinery reads of its configuration: lenient, since a component's
// configuration that lacks something only leaves that component's part out.

/// The names of the groups below `path`; none when the node is missing.
std::vector<std::string> childGroupNames(const ConfigurationStore& rStore, const NodePath& path);
/// The string key `name` of `path`; empty when the node or the key is missing or holds no
/// string.
vost::OUString stringValue(const ConfigurationStore& rStore, const NodePath& path,
                           const std::string& name);

} // namespace workbench
