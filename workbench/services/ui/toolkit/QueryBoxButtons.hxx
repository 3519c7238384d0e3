// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <string>

namespace workbench {

/// The button that a query box (Yes and No) chooses when Enter is pressed, or when nobody can
/// be asked: a MessageBoxResults value. From the window attributes of its descriptor, which
/// must name the YES_NO button set and at most one of its buttons as the default; the first,
/// Yes, when they name none. Raises IllegalArgumentException, naming the attributes, for any
/// other combination.
std::int16_t queryBoxDefaultButton(std::int32_t nWindowAttributes);

/// Window attributes as the toolkit writes them in its journal and its errors: "0x410000D0".
std::string attributesText(std::int32_t nWindowAttributes);

} // namespace workbench
