// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

namespace workbench {

/// Whether `text` is an absolute URL: a scheme (a letter, then letters, digits, "+", "-" or
/// "."), a colon and something after it, with no control characters anywhere. Paths, command
/// lines and option-like words ("-x", "--help") are not.
bool isAbsoluteUrl(std::u16string_view text);

} // namespace workbench
