// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

/// The kind of window a WindowDescriptor asks for.
enum class WindowClass : std::int32_t {
    /// A top-level window of its own.
    TOP = 0,
    /// A top-level window that blocks its parent while it is shown: dialogs, message boxes.
    MODALTOP = 1,
    /// A window inside its parent that can hold others.
    CONTAINER = 2,
    /// A window inside its parent.
    SIMPLE = 3,
};

} // namespace vost
