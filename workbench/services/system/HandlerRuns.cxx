// SPDX-License-Identifier: Apache-2.0
#include "HandlerRuns.hxx"

#include "../core/HostContext.hxx"

#include <sys/wait.h>

namespace workbench {

// Keeps one record per handler run, shared under one mutex by the threads that start, watch and
// collect runs. An empty ending marks a run as still going; filling it in makes the run ready to
// be taken or dropped. Two counts follow the map and must change with it: ended runs still held,
// and going runs that a wait would still wait for.
std::shared_ptr<HandlerRuns> HandlerRuns::of(HostContext& rContext) {
    return rContext.areas.shared<HandlerRuns>();
}

std::size_t HandlerRuns::started(std::string handler, std::string url) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    const std::size_t nRun = m_nNextRun++;
    m_aRuns.emplace(nRun, Run{nRun, std::move(handler), std::move(url), {}, {}, 0, false});
    ++m_nAwaited;
    return nRun;
}

void HandlerRuns::ended(std::size_t nRun, int nStatus, std::string output,
                        std::size_t nOutputDropped) {
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        Run& run = m_aRuns.at(nRun);
        run.ending = describeWaitStatus(nStatus);
        // The exit status means something only after a normal exit, so that is tested first.
        run.bFailed = !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0;
        run.output = std::move(output);
        run.nOutputDropped = nOutputDropped;
        // A run that a wait gave up on was already subtracted there; subtracting it again would
        // wrap the unsigned count and make later waits run to their limit.
        if (m_aGivenUp.erase(nRun) == 0)
            --m_nAwaited;
        ++m_nEnded;
        dropOldestEndedBeyondTheLimit();
    }
    m_aEnded.notify_all();
}

void HandlerRuns::notStarted(std::string handler, std::string url, const std::string& reason) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    const std::size_t nRun = m_nNextRun++;
    m_aRuns.emplace(nRun, Run{nRun,
                              std::move(handler),
                              std::move(url),
                              "could not be started: " + reason,
                              {},
                              0,
                              true});
    // The run was never awaited, so that count stays and no waiter needs waking.
    ++m_nEnded;
    dropOldestEndedBeyondTheLimit();
}

void HandlerRuns::dropOldestEndedBeyondTheLimit() {
    // Goes by starting order, not by when runs ended, and steps over those still going. With 257
    // ended runs, the one with the lowest number goes.
    for (auto it = m_aRuns.begin(); m_nEnded > UNTAKEN_LIMIT && it != m_aRuns.end();) {
        if (it->second.ending.empty()) {
            ++it;
            continue;
        }
        it = m_aRuns.erase(it);
        --m_nEnded;
    }
}

std::vector<HandlerRuns::Run> HandlerRuns::waitForAll(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_aMutex);
    m_aEnded.wait_for(lock, limit, [this] { return m_nAwaited == 0; });
    std::vector<Run> going;
    // The insert succeeds only the first time. If two runs are going at the limit, both are
    // returned and the count falls from 2 to 0, so a second wait returns at once with nothing.
    for (const auto& [nRun, run] : m_aRuns)
        if (run.ending.empty() && m_aGivenUp.insert(nRun).second) {
            --m_nAwaited;
            going.push_back(run);
        }
    return going;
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
