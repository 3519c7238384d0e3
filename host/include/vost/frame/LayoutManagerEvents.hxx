// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost::LayoutManagerEvents {

/// What a layout manager tells its listeners (XLayoutManagerListener::layoutEvent). For the
/// element events the information is the element's resource URL, as a string.
inline constexpr std::int16_t LOCK = 0;
inline constexpr std::int16_t UNLOCK = 1;
inline constexpr std::int16_t LAYOUT = 2;
inline constexpr std::int16_t VISIBLE = 3;
inline constexpr std::int16_t INVISIBLE = 4;
inline constexpr std::int16_t MERGEDMENUBAR = 5;
inline constexpr std::int16_t UIELEMENT_VISIBLE = 6;
inline constexpr std::int16_t UIELEMENT_INVISIBLE = 7;

} // namespace vost::LayoutManagerEvents
