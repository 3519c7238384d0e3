// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigPath.hxx"
#include "ConfigValue.hxx"

#include <vost/Any.hxx>

#include <map>
#include <string>

namespace workbench {

/// A declared key and the values the installed layers give it.
struct ConfigProperty {
    ConfigType type = ConfigType::String;
    /// A localized key holds one text per language; others hold one value under "".
    bool localized = false;
    std::map<std::string, vost::Any> valuesByLanguage;
};

/// A group of keys and child groups, as the schemas declare them.
struct ConfigNode {
    std::map<std::string, ConfigNode> groups;
    std::map<std::string, ConfigProperty> properties;

    /// The node at `path` below this one, or null.
    const ConfigNode* find(const NodePath& path) const;
    ConfigNode* find(const NodePath& path);
    const ConfigProperty* property(const std::string& name) const;
    ConfigProperty* property(const std::string& name);
};

} // namespace workbench
