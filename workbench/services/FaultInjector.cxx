/*
 * Keeps one armed fault per operation name and raises it from check(), counting down its remaining
 * calls under a mutex.
 */
#include "FaultInjector.hxx"

namespace workbench {

void FaultInjector::armRaise(std::string operation, std::function<void()> raise, int times) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    // Arming an operation again replaces its earlier fault and count.
    m_aFaults[std::move(operation)] = Fault{std::move(raise), times};
}

void FaultInjector::disarm(const std::string& operation) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aFaults.erase(operation);
}

void FaultInjector::check(std::string_view operation) {
    std::function<void()> raise;
    {
        std::lock_guard<std::mutex> guard(m_aMutex);
        auto it = m_aFaults.find(operation);
        if (it == m_aFaults.end())
            return;
        // Copied because the entry may be erased next, and called after the lock is released so
        // that it can use the injector itself. With times 2, the first call leaves 1 and the
        // second reaches 0 and erases the entry; both raise.
        raise = it->second.raise;
        if (it->second.remaining != ALWAYS && --it->second.remaining <= 0)
            m_aFaults.erase(it);
    }
    raise();
}

} // namespace workbench
