// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

/// A window's place and size, in pixels.
struct Rectangle {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

} // namespace vost
