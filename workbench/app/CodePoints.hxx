// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace workbench_app {

/// The code point UTF-8 encodes at the start of `bytes` and how many bytes it takes; none for
/// a byte that does not begin a valid sequence (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> decodeUtf8(std::string_view bytes);

/// `c` encoded as UTF-8 (a lone surrogate as U+FFFD).
std::string utf8Of(char32_t c);

/// The code point of UTF-16 `units` at `nAt` and how many units it takes: two for a surrogate
/// pair, one for anything else (a lone surrogate stands for itself).
std::pair<char32_t, std::int32_t> codePointAt(std::u16string_view units, std::int32_t nAt);

/// How many code points the UTF-16 `units` hold.
std::size_t codePointCount(std::u16string_view units);

/// The UTF-16 offset of the code point numbered `nCodePoint` (the length for one past the end);
/// none when `units` hold fewer. So an offset a person gives never splits a surrogate pair.
std::optional<std::int32_t> unitOffsetOf(std::u16string_view units, std::size_t nCodePoint);

} // namespace workbench_app
