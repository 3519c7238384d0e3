// SPDX-License-Identifier: Apache-2.0
#include "UserInterfaceThread.hxx"

#include <stdexcept>
#include <string>

namespace workbench {

// Takes one item at a time, so work that a running item hands over is run in the same call and
// counted too. If an item throws, it is already off the queue and the later ones stay there.
std::size_t UserInterfaceThread::runHanded() {
    checkCurrent("runHanded");
    std::size_t nRun = 0;
    for (;;) {
        std::function<void()> work;
        {
            const std::lock_guard<std::mutex> guard(m_aMutex);
            if (m_aHanded.empty())
                return nRun;
            // Taken off before it runs, so a nested runHanded cannot run it twice.
            work = std::move(m_aHanded.front());
            m_aHanded.pop_front();
        }
        // Without the lock: the work may itself open or close windows.
        work();
        ++nRun;
    }
}

// Unlike runHanded this checks no thread: the mutex is what lets others hand work over.
void UserInterfaceThread::hand(std::function<void()> work) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    m_aHanded.push_back(std::move(work));
}

void UserInterfaceThread::checkCurrent(const char* pWhat) const {
    if (!isCurrent())
        throw std::logic_error(std::string("UserInterfaceThread::") + pWhat +
                               " called off the user-interface thread");
}

} // namespace workbench
