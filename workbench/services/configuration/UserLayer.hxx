// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ProblemReport.hxx"

#include <vost/Any.hxx>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace workbench {

/// The user's changes to the configuration, as the profile folder keeps them. The file is one
/// element per changed value:
///
///   <user-layer>
///     <value node="/org.velmoraine.Office.Custom.TrevikOptions/Toolbar" name="Search"
///            type="string">SearchDocument</value>
///     <value node="..." name="Label" lang="de" type="string">...</value>
///   </user-layer>
///
/// Values are kept as text with the type they were written with, also those that the installed
/// schemas do not (or no longer) declare, so that rewriting the file loses nothing.
class UserLayer {
public:
    /// Node path ("/a/b"), key name and language ("" for keys that are not localized).
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Entry {
        std::string type;
        std::string text;
        long line = 0;
        /// The value, once it was checked against the key's declaration; empty when it does
        /// not fit, which leaves the key to the installed layers.
        std::optional<vost::Any> value;
    };

    /// Reads `file`; a missing file is an empty layer. `damaged` tells whether the file exists
    /// but could not be read in full (each problem is reported): rewriting it would lose data.
    static UserLayer load(const std::filesystem::path& file, const ProblemReport& report,
                          bool& damaged);

    std::string serialize() const;

    std::map<Key, Entry> entries;
};

} // namespace workbench
