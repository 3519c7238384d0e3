// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"

#include <cstdint>

namespace vost {

/// How many objects derived from OWeakObject exist right now, in the whole process. Leak tests
/// compare it before and after a scenario.
VOST_RT_API std::int64_t getLiveObjectCount();

} // namespace vost
