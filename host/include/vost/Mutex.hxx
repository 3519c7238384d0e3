// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"

#include <mutex>

namespace vost {

/// Recursive, as the host's are: a notification that comes back on the same thread while the
/// lock is held must not deadlock.
using Mutex = std::recursive_mutex;
using MutexGuard = std::lock_guard<Mutex>;

/// The one process-wide mutex, shared by the host and every loaded component.
VOST_RT_API Mutex& getGlobalMutex();

/// Base class that gives an object its own mutex.
struct BaseMutex {
    mutable Mutex m_aMutex;
};

} // namespace vost
