// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace workbench {

/// One key of the service registry and the keys below it, by name. Keys carry no values: the
/// host only asks which keys exist.
struct RegistryNode {
    std::map<std::string, RegistryNode> children;

    bool operator==(const RegistryNode&) const = default;
};

/// The registry file of a profile, one element per key, nested as the keys are:
///
///   <registry>
///     <key name="vnd.My.impl.NewDocListener">
///       <key name="KIV"><key name="SERVICES"><key name="vnd.demo.NewDocListener"/></key></key>
///     </key>
///   </registry>
///
/// "/" separates the names of a key path, so no name holds it.
class RegistryFile {
public:
    /// The keys of `file`, or nothing with `problem` set to "file:line: what was wrong" when
    /// the file is not one the registry wrote. Only a regular file is read.
    static std::optional<RegistryNode> read(const std::filesystem::path& file,
                                            std::string& problem);
    /// The text of a file holding `root`'s keys.
    static std::string serialize(const RegistryNode& root);
};

/// Whether `name` (UTF-8) can be the name of one key: see REGISTRY_KEY_NAME_RULE.
bool isValidRegistryKeyName(const std::string& name);
inline constexpr const char* REGISTRY_KEY_NAME_RULE =
    "a key name is not empty and holds neither '/' nor control characters";

} // namespace workbench
