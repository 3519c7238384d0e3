// SPDX-License-Identifier: Apache-2.0
#include "DisguisingCharacters.hxx"

#include <algorithm>

namespace workbench {

namespace {
// Scans UTF-16 text one unit at a time. That is enough because each character looked for fits in
// one unit, and no surrogate half falls into the tested ranges.
bool isDisguising(char16_t c) {
    const bool c1Control = c >= 0x80 && c <= 0x9F;
    const bool embeddingOrOverride = c >= 0x202A && c <= 0x202E;
    const bool isolate = c >= 0x2066 && c <= 0x2069;
    const bool directionalMark = c == 0x200E || c == 0x200F || c == 0x061C;
    return c1Control || embeddingOrOverride || isolate || directionalMark;
}
} // namespace

std::optional<std::size_t> findDisguisingCharacter(std::u16string_view text) {
    const auto found = std::find_if(text.begin(), text.end(), isDisguising);
    if (found == text.end())
        return std::nullopt;
    // Counted in UTF-16 units, and 0 is a valid result, so callers must test whether there is a
    // value.
    return static_cast<std::size_t>(found - text.begin());
}

} // namespace workbench
