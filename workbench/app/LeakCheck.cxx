/*
 * Runs LeakSanitizer's check when called in AddressSanitizer builds; otherwise does nothing.
 */
#include "LeakCheck.hxx"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace workbench_app {

void checkLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

} // namespace workbench_app
