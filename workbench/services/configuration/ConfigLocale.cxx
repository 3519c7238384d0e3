// SPDX-License-Identifier: Apache-2.0
#include "ConfigLocale.hxx"

#include <algorithm>

namespace workbench {

namespace {
// Builds the search list by cutting the locale at its last dash until nothing is left, then
// appending the fixed fallbacks; a helper keeps each language at its first position only.
constexpr std::string_view LAST_RESORT_LOCALE = "en-US";

void lcl_addOnce(std::vector<std::string>& languages, std::string_view language) {
    if (std::find(languages.begin(), languages.end(), language) == languages.end())
        languages.emplace_back(language);
}
} // namespace

std::vector<std::string> localeFallbacks(std::string_view locale) {
    std::vector<std::string> languages;
    while (!locale.empty()) {
        lcl_addOnce(languages, locale);
        const std::size_t dash = locale.rfind('-');
        locale = dash == std::string_view::npos ? std::string_view() : locale.substr(0, dash);
    }
    // For "en-US" the loop has added this one already, so the list stays "en-US", "en", "".
    lcl_addOnce(languages, LAST_RESORT_LOCALE);
    lcl_addOnce(languages, "");
    return languages;
}

} // namespace workbench
