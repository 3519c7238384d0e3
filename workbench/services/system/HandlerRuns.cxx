#include "HandlerRuns.hxx"

#include <sys/wait.h>

namespace workbench {

std::size_t HandlerRuns::started(std::string handler, std::string url) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    m_aRuns.push_back(Run{std::move(handler), std::move(url), {}});
    m_aTaken.push_back(false);
    ++m_nRunning;
    return m_aRuns.size() - 1;
}

void HandlerRuns::ended(std::size_t nRun, int nStatus) {
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        m_aRuns.at(nRun).ending = describeWaitStatus(nStatus);
        --m_nRunning;
    }
    m_aEnded.notify_all();
}

void HandlerRuns::waitForAll() const {
    std::unique_lock<std::mutex> lock(m_aMutex);
    m_aEnded.wait(lock, [this] { return m_nRunning == 0; });
}

std::vector<HandlerRuns::Run> HandlerRuns::takeEnded() {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    std::vector<Run> ended;
    for (std::size_t i = 0; i < m_aRuns.size(); ++i)
        if (!m_aTaken[i] && !m_aRuns[i].ending.empty()) {
            m_aTaken[i] = true;
            ended.push_back(m_aRuns[i]);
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
