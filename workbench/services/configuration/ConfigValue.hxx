#pragma once

#include <vost/Any.hxx>

#include <optional>
#include <string>
#include <string_view>

namespace workbench {

/// The types a configuration key can be declared with; each maps to one Any type.
enum class ConfigType { String, Int, Long, Boolean, Double };

std::optional<ConfigType> configTypeFromName(std::string_view name);
const char* configTypeName(ConfigType type);

/// The value that `text` stands for, or nothing when it does not fit `type`. Strings are taken
/// as they stand; the other types allow surrounding white space.
std::optional<vost::Any> parseConfigValue(ConfigType type, const std::string& text);

/// Whether `value` holds exactly the Any type of `type`.
bool fitsConfigType(ConfigType type, const vost::Any& value);

/// The text that parseConfigValue reads back as `value`; `value` must fit `type`.
std::string formatConfigValue(ConfigType type, const vost::Any& value);

} // namespace workbench

namespace workbench {

/// Whether a value can be written to a configuration file and read back unchanged: false for
/// strings with control characters (other than tab and line breaks), unpaired surrogates or
/// the non-characters U+FFFE and U+FFFF, which XML cannot hold.
bool isStorableValue(const vost::Any& value);

} // namespace workbench
