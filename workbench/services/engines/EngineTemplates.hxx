// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace workbench {

// What every engine's pages must be, wherever the engine comes from (the add-on's list, a
// description a person added, the profile's file): each check gives what is wrong, or nothing.

/// An http or https URL with a host, without blanks or control characters.
std::optional<std::string> webAddressProblem(std::string_view url);
/// A web address holding "$(2)" exactly once and inside its query (after '?', before '#'), and
/// "$(1)" at most once, in the query too; no other "$(". In the query, the add-on's encoding of
/// the term keeps it one value: it escapes '&', '=', '#', '%' and '+', but not '/', so in a path
/// or a host name a term could lead elsewhere.
std::optional<std::string> searchTemplateProblem(std::string_view searchTemplate);
/// A web address holding no "$(" but at most one "$(1)".
std::optional<std::string> startPageProblem(std::string_view startPage);
/// A name a person can type and read: not empty, no control characters, at most
/// ENGINE_NAME_LIMIT characters, no blanks at either end.
std::optional<std::string> engineNameProblem(std::string_view name);
inline constexpr std::size_t ENGINE_NAME_LIMIT = 64;

/// "scheme://host/" of a web address that webAddressProblem accepts.
std::string originOf(std::string_view url);

/// Whether two engine names are the same to a person: equal but for the case of ASCII letters.
bool sameEngineName(std::string_view a, std::string_view b);

} // namespace workbench
