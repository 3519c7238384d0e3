// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace workbench {

/// The position of the first character that can make a URL look like another when it is shown:
/// a C1 control character (U+0080 to U+009F), a bidirectional embedding, override or isolate
/// (U+202A to U+202E, U+2066 to U+2069) or a directional mark (U+200E, U+200F, U+061C).
/// None of them belongs in an address, and each can reorder or hide what a person reads.
std::optional<std::size_t> findDisguisingCharacter(std::u16string_view text);

} // namespace workbench
