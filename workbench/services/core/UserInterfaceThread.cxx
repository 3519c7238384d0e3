// SPDX-License-Identifier: Apache-2.0
#include "UserInterfaceThread.hxx"

#include <stdexcept>
#include <string>

namespace workbench {

// Passes work between threads through a queue of pointers to records on the waiting callers'
// stacks. runThere queues a record and sleeps; runHanded pops it, runs the work, stores the
// outcome and wakes the caller, which rethrows any failure.
std::size_t UserInterfaceThread::runHanded() {
    checkCurrent("runHanded");
    std::size_t nRun = 0;
    for (;;) {
        Handed* pHanded = nullptr;
        {
            const std::lock_guard<std::mutex> guard(m_aMutex);
            if (m_aHanded.empty())
                return nRun;
            // Popped while still locked, yet the record stays valid because its owner cannot
            // return until done is set.
            pHanded = m_aHanded.front();
            m_aHanded.pop_front();
        }
        // Without the lock: the work may itself open or close windows.
        std::exception_ptr failure;
        try {
            (*pHanded->work)();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> guard(m_aMutex);
            pHanded->failure = std::move(failure);
            pHanded->done = true;
        }
        // Wakes all waiters, since they share one condition variable and each checks its own
        // record's flag.
        m_aDone.notify_all();
        ++nRun;
    }
}

void UserInterfaceThread::runThere(const std::function<void()>& work) {
    Handed handed{&work, nullptr, false};
    {
        std::unique_lock<std::mutex> lock(m_aMutex);
        m_aHanded.push_back(&handed);
        m_aDone.wait(lock, [&handed] { return handed.done; });
    }
    if (handed.failure)
        std::rethrow_exception(handed.failure);
}

void UserInterfaceThread::checkCurrent(const char* pWhat) const {
    if (!isCurrent())
        throw std::logic_error(std::string("UserInterfaceThread::") + pWhat +
                               " called off the user-interface thread");
}

} // namespace workbench
