#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace workbench {

/// The runs of the URL handler that the host's shell-execute service started, and how each
/// ended, for a host that shows them to a person (the workbench). The service does not wait for
/// a handler; a thread of its own tells this when the handler ends.
class HandlerRuns {
public:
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
    mutable std::mutex m_aMutex;
    mutable std::condition_variable m_aEnded;
    std::vector<Run> m_aRuns;
    std::size_t m_nRunning = 0;
    /// Runs before this one have been taken, or are still running and will be taken later.
    std::vector<bool> m_aTaken;
};

/// "exited with status 3", "killed by signal 9": a wait status as a person reads it.
std::string describeWaitStatus(int nStatus);

} // namespace workbench
