// SPDX-License-Identifier: Apache-2.0
#include "LeakCheck.hxx"

#if defined(__SANITIZE_ADDRESS__)
// Runs LeakSanitizer's check on demand in builds with AddressSanitizer, and compiles to an empty
// function elsewhere.
#define TREVIK_LSAN_ACTIVE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, because a preprocessor without __has_feature could not parse the call in a shared
// condition.
#define TREVIK_LSAN_ACTIVE 1
#endif
#endif

#if defined(TREVIK_LSAN_ACTIVE)
#include <sanitizer/lsan_interface.h>
#endif

namespace workbench_session {

void checkLeaksNow() {
#if defined(TREVIK_LSAN_ACTIVE)
    __lsan_do_leak_check();
#endif
}

} // namespace workbench_session
