// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

namespace fault_sweep {

/// The calls of an operation called `nCalls` times that a sweep drives, counted from 1: every
/// one when there are at most `nLimit`, otherwise the first, the last and evenly spaced ones
/// between them, `nLimit` in all.
std::vector<int> callsToDrive(int nCalls, int nLimit);

} // namespace fault_sweep
