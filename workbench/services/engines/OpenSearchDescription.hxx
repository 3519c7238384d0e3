// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "SearchEngine.hxx"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace workbench {

/// The most an OpenSearch description may hold: real ones are a few hundred bytes, with an icon
/// a few kilobytes.
inline constexpr std::size_t OPENSEARCH_SIZE_LIMIT = 64 * 1024;

/// The engine an OpenSearch 1.1 description gives: its ShortName, the template of its Url of
/// type text/html (see addonTemplateOf), that template's "scheme://host/" as start page, and
/// the first Image that is an http, https or data URL. The bytes are parsed without the
/// network and without a DTD: one with a DOCTYPE is refused before its declarations are read,
/// so no entity of its own is ever expanded. Nothing, with `problem` set to
/// "<source>:<line>: what was wrong", for anything else.
std::optional<SearchEngine>
readOpenSearchDescription(std::string_view bytes, const std::string& source, std::string& problem);

/// The same for a file; one larger than OPENSEARCH_SIZE_LIMIT, or that is not a regular file,
/// is refused unread.
std::optional<SearchEngine> readOpenSearchFile(const std::filesystem::path& file,
                                               std::string& problem);

} // namespace workbench
