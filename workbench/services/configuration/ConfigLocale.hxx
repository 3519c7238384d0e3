// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace workbench {

/// The languages to try for a localized value, most specific first: "de-CH" gives "de-CH",
/// "de", "en-US" and finally "" (a text given without a language).
std::vector<std::string> localeFallbacks(std::string_view locale);

} // namespace workbench
