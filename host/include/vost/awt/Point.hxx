// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

} // namespace vost
