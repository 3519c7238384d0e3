// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

/// What XMessageBox::execute returns for the button the user chose.
struct MessageBoxResults {
    /// Cancel, or the box closed without a choice.
    static constexpr std::int16_t CANCEL = 0;
    static constexpr std::int16_t OK = 1;
    static constexpr std::int16_t YES = 2;
    static constexpr std::int16_t NO = 3;
    static constexpr std::int16_t RETRY = 4;
};

} // namespace vost
