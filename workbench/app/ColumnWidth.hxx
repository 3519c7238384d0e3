// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string_view>

namespace workbench_app {

/// How many terminal columns `c` takes: two for the wide and full-width characters of East
/// Asian scripts and emoji, none for combining marks and invisible format characters, one for
/// the rest. Decided by the character alone, so a drawing is the same in every locale.
int columnsOf(char32_t c);

/// How many columns the UTF-8 `text` takes, already made visible (see VisibleText.hxx).
std::size_t columnsOf(std::string_view text);

} // namespace workbench_app
