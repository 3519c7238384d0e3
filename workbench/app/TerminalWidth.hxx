// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>

namespace workbench_app {

/// How wide the program's drawing may be: the width of the terminal its output goes to, else
/// the number in COLUMNS, else 80.
std::size_t terminalColumns();

} // namespace workbench_app
