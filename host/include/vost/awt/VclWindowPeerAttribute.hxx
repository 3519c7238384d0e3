// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

/// Flags of WindowDescriptor::WindowAttributes that only message boxes take: one set of
/// buttons, and which of them is the default (what Enter chooses). They take bits 20 to 30,
/// above those of WindowAttribute, so both combine in one value.
struct VclWindowPeerAttribute {
    // The button sets; a box has exactly one.
    static constexpr std::int32_t OK = 0x00100000;
    static constexpr std::int32_t OK_CANCEL = 0x00200000;
    static constexpr std::int32_t RETRY_CANCEL = 0x00400000;
    static constexpr std::int32_t YES_NO = 0x01000000;
    static constexpr std::int32_t YES_NO_CANCEL = 0x02000000;
    static constexpr std::int32_t BUTTON_SETS =
        OK | OK_CANCEL | RETRY_CANCEL | YES_NO | YES_NO_CANCEL;

    // The default button; it must be one of the set's.
    static constexpr std::int32_t DEF_OK = 0x04000000;
    static constexpr std::int32_t DEF_CANCEL = 0x08000000;
    static constexpr std::int32_t DEF_RETRY = 0x10000000;
    static constexpr std::int32_t DEF_NO = 0x20000000;
    static constexpr std::int32_t DEF_YES = 0x40000000;
};

} // namespace vost
