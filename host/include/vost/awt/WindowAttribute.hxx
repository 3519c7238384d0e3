// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

/// Flags of WindowDescriptor::WindowAttributes that any window takes: how it is framed and what
/// the user may do with it. They take the low bits; VclWindowPeerAttribute the high ones.
struct WindowAttribute {
    static constexpr std::int32_t SHOW = 0x01;
    static constexpr std::int32_t FULLSIZE = 0x02;
    static constexpr std::int32_t OPTIMUMSIZE = 0x04;
    static constexpr std::int32_t MINSIZE = 0x08;
    static constexpr std::int32_t BORDER = 0x10;
    static constexpr std::int32_t SIZEABLE = 0x20;
    static constexpr std::int32_t MOVEABLE = 0x40;
    static constexpr std::int32_t CLOSEABLE = 0x80;
};

} // namespace vost
