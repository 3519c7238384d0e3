// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace workbench {

/// A site a person can send the add-on's web searches to. The templates are in the add-on's own
/// form: "$(2)" stands for the encoded term, "$(1)" for the host's language.
struct SearchEngine {
    std::string name;
    /// The page of results for a term.
    std::string searchTemplate;
    /// The page the search toolbar's logo opens.
    std::string startPage;
    /// Where its icon is: "$(addon)/..." for one installed with the add-on, an http, https or
    /// data URL for one added from a description; may be empty.
    std::string icon;

    bool operator==(const SearchEngine&) const = default;
};

} // namespace workbench
