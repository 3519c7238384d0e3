#include "HandlerRuns.hxx"

#include <sys/wait.h>

namespace workbench {

std::size_t HandlerRuns::started(std::string handler, std::string url) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    const std::size_t nRun = m_nNextRun++;
    m_aRuns.emplace(nRun, Run{std::move(handler), std::move(url), {}});
    ++m_nRunning;
    return nRun;
}

void HandlerRuns::ended(std::size_t nRun, int nStatus) {
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        m_aRuns.at(nRun).ending = describeWaitStatus(nStatus);
        --m_nRunning;
        ++m_nEnded;
        dropOldestEndedBeyondTheLimit();
    }
    m_aEnded.notify_all();
}

void HandlerRuns::dropOldestEndedBeyondTheLimit() {
    for (auto it = m_aRuns.begin(); m_nEnded > UNTAKEN_LIMIT && it != m_aRuns.end();) {
        if (it->second.ending.empty()) {
            ++it;
            continue;
        }
        it = m_aRuns.erase(it);
        --m_nEnded;
    }
}

void HandlerRuns::waitForAll() const {
    std::unique_lock<std::mutex> lock(m_aMutex);
    m_aEnded.wait(lock, [this] { return m_nRunning == 0; });
}

std::vector<HandlerRuns::Run> HandlerRuns::takeEnded() {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    std::vector<Run> ended;
    for (auto it = m_aRuns.begin(); it != m_aRuns.end();) {
        if (it->second.ending.empty()) {
            ++it;
            continue;
        }
        ended.push_back(std::move(it->second));
        it = m_aRuns.erase(it);
        --m_nEnded;
    }
    return ended;
}

std::string describeWaitStatus(int nStatus) {
    if (WIFEXITED(nStatus))
        return "exited with status " + std::to_string(WEXITSTATUS(nStatus));
    if (WIFSIGNALED(nStatus))
        return "killed by signal " + std::to_string(WTERMSIG(nStatus));
    return "ended with wait status " + std::to_string(nStatus);
}

} // namespace workbench
