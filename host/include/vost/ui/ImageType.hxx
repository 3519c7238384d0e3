// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost::ImageType {

/// Image types of an image manager, a size plus a colour scheme.
inline constexpr std::int16_t SIZE_DEFAULT = 0;
inline constexpr std::int16_t SIZE_LARGE = 1;
inline constexpr std::int16_t COLOR_NORMAL = 0;
inline constexpr std::int16_t COLOR_HIGHCONTRAST = 4;

} // namespace vost::ImageType
