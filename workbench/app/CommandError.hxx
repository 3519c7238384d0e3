// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <stdexcept>

namespace workbench_app {

/// What a person typed cannot be done; the message says what was wrong. The command is named
/// where the message is shown.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace workbench_app
