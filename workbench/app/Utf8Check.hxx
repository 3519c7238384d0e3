// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string_view>

namespace workbench_app {

/// Where the first bytes of `text` that are no UTF-8 character begin (a stray continuation
/// byte, a sequence cut short, an overlong form, an encoded surrogate, a value past
/// U+10FFFF); npos when all of it is UTF-8.
std::size_t invalidUtf8At(std::string_view text);

/// The column, counted in characters from 1, of the byte at `nByte` of a line that is UTF-8
/// up to there.
std::size_t characterColumn(std::string_view line, std::size_t nByte);

} // namespace workbench_app
