#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace workbench {

/// The runs of the URL handler that the host's shell-execute service started, and how each
/// ended, for a host that shows them to a person (the workbench). The service does not wait for
/// a handler; a thread of its own tells this when the handler ends. It keeps a run until it is
/// taken, and of the ended runs nobody takes (a host that shows none) only the newest
/// UNTAKEN_LIMIT, so a host that runs for a long time does not grow with every run.
class HandlerRuns {
public:
    static constexpr std::size_t UNTAKEN_LIMIT = 256;

    struct Run {
        std::string handler;
        std::string url;
        /// How it ended ("exited with status 0", "killed by signal 9"); empty while it runs.
        std::string ending;
    };

    /// A run has started; returns its number for `ended`.
    std::size_t started(std::string handler, std::string url);
    /// Run `nRun` ended with the wait status `nStatus` (see waitpid).
    void ended(std::size_t nRun, int nStatus);
    /// Blocks until every run started so far has ended.
    void waitForAll() const;
    /// The runs that ended since the last call, in the order they started.
    std::vector<Run> takeEnded();

private:
    void dropOldestEndedBeyondTheLimit();

    mutable std::mutex m_aMutex;
    mutable std::condition_variable m_aEnded;
    /// The runs not taken yet, by their number, which tells the order they started in.
    std::map<std::size_t, Run> m_aRuns;
    std::size_t m_nNextRun = 0;
    std::size_t m_nRunning = 0;
    std::size_t m_nEnded = 0;
};

/// "exited with status 3", "killed by signal 9": a wait status as a person reads it.
std::string describeWaitStatus(int nStatus);

} // namespace workbench
