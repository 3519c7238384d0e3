// SPDX-License-Identifier: Apache-2.0
#pragma once

// What a component keeps for as long as it is loaded, by design, is memory nobody can reach
// once it is unloaded. A test that unloads it exempts exactly the allocations of the steps
// that make that memory; everything else stays under the leak check of the ASan build.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define VOST_LSAN_ACTIVE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VOST_LSAN_ACTIVE 1
#endif
#endif

namespace testing_support {

/// While it lives, what this thread allocates is never reported as leaked (and what it
/// references counts as reachable).
class LeakCheckExemption {
public:
    LeakCheckExemption() {
#if defined(VOST_LSAN_ACTIVE)
        __lsan_disable();
#endif
    }
    ~LeakCheckExemption() {
#if defined(VOST_LSAN_ACTIVE)
        __lsan_enable();
#endif
    }
    LeakCheckExemption(const LeakCheckExemption&) = delete;
    LeakCheckExemption& operator=(const LeakCheckExemption&) = delete;
};

} // namespace testing_support
