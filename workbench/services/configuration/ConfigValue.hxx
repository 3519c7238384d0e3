// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>

#include <cstddef>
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

/// The longest text, in UTF-16 code units, that a string value may hold. The user layer keeps a
/// value as one XML text node, and the reader takes a text node of at most ten million bytes
/// (libxml2's limit, which is kept because lifting it also lifts the library's guards against
/// entity expansion); at most three bytes of UTF-8 a unit, a million units always fit.
inline constexpr std::size_t MAX_TEXT_LENGTH = 1'000'000;

/// Whether `value` is no string or a string of at most MAX_TEXT_LENGTH units.
bool fitsTextLength(const vost::Any& value);
/// Whether the UTF-8 `text` would be a string of at most MAX_TEXT_LENGTH units. What is read
/// from a file is held to the same length as what is committed, so that a commit never
/// writes a value the next start cannot read.
bool utf8FitsTextLength(std::string_view text);
/// Why a text that does not fit is refused: "longer than the ... characters ...".
std::string tooLongForAValue();

} // namespace workbench
