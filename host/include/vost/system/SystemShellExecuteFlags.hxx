// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace vost {

/// Flags of XSystemShellExecute::execute.
struct SystemShellExecuteFlags {
    /// The host may tell the user itself when the URL cannot be opened.
    static constexpr std::int32_t DEFAULTS = 0;
    /// The caller reports failures; the host shows no message of its own.
    static constexpr std::int32_t NO_SYSTEM_ERROR_MESSAGE = 1;
};

} // namespace vost
