// SPDX-License-Identifier: Apache-2.0
#include "ThreadAffinity.hxx"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace workbench {

void requireOwningThread(const ThreadAffinity& rAffinity, std::string_view operation) {
    if (rAffinity.isCurrent())
        return;
    std::ostringstream message;
    message << "thread rule broken: " << operation << " called on thread "
            << std::this_thread::get_id() << ", but its object belongs to thread "
            << rAffinity.owner() << ", the host's user-interface thread\n";
    // Straight to stderr and out: an exception could be caught and the call retried elsewhere.
    const std::string text = message.str();
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}

} // namespace workbench
