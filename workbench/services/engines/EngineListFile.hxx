// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../configuration/XmlSource.hxx"

#include "SearchEngine.hxx"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace workbench {

/// A file of search engines: the list the add-on installs ("engines/engines.xml" in its data)
/// and the one of the engines a person added, in the profile. One element per engine:
///
///   <search-engines>
///     <engine name="DuckDuckGo" search="https://duckduckgo.com/?q=$(2)"
///             start="https://duckduckgo.com/" icon="$(addon)/engines/duckduckgo.png"/>
///   </search-engines>
///
/// Every engine is checked as one added from a description is (EngineTemplates.hxx), and no two
/// have the same name, so a file that was changed by hand cannot make a term change a page.
class EngineListFile {
public:
    /// The engines of `file` in their order, or nothing with `problem` set to
    /// "file:line: what was wrong" at the first thing wrong. Only a regular file is read.
    static std::optional<std::vector<SearchEngine>> read(const std::filesystem::path& file,
                                                         std::string& problem, XmlSource source);
    static std::string serialize(const std::vector<SearchEngine>& engines);
};

} // namespace workbench
