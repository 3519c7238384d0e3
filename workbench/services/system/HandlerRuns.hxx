// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace workbench {

struct HostContext;

/// The runs of the URL handler that the host's shell-execute service started, and how each
/// ended, with what it wrote, for a host that shows them to a person (the workbench). The
/// service does not wait for a handler; a thread of its own tells this when the handler ends.
/// It keeps a run until it is taken, and of the ended runs nobody takes (a host that shows
/// none) only the newest UNTAKEN_LIMIT, so a host that runs for a long time does not grow with
/// every run.
class HandlerRuns {
public:
    /// The host's runs of the URL handler; shared with the threads that wait for the handler, which
    /// may outlive the host.
    static std::shared_ptr<HandlerRuns> of(HostContext& rContext);

    static constexpr std::size_t UNTAKEN_LIMIT = 256;
    /// Of what a handler writes, the first this many bytes are kept: enough for any message,
    /// and a handler that writes without end costs no more.
    static constexpr std::size_t OUTPUT_LIMIT = 8192;

    struct Run {
        /// Which run it is, counted from 0 in the order they started.
        std::size_t number = 0;
        std::string handler;
        std::string url;
        /// How it ended ("exited with status 0", "killed by signal 9", "could not be started:
        /// ..."); empty while it runs.
        std::string ending;
        /// Its standard output and error as written, up to OUTPUT_LIMIT bytes.
        std::string output;
        /// How many bytes it wrote beyond those.
        std::size_t nOutputDropped = 0;
        /// Ended other than by exiting with status 0, or never started.
        bool bFailed = false;
    };

    /// A run has started; returns its number for `ended`.
    std::size_t started(std::string handler, std::string url);
    /// Run `nRun` ended with the wait status `nStatus` (see waitpid), having written `output`
    /// (OUTPUT_LIMIT bytes at most) and `nOutputDropped` bytes more.
    void ended(std::size_t nRun, int nStatus, std::string output = {},
               std::size_t nOutputDropped = 0);
    /// The handler could not be started at all, for `reason`.
    void notStarted(std::string handler, std::string url, const std::string& reason);
    /// Blocks until every run started so far has ended, or `limit` has passed. Returns the runs
    /// still going then, each once: a later wait does not wait for them again, and they are
    /// taken as any other once they end.
    std::vector<Run> waitForAll(std::chrono::milliseconds limit);
    /// The runs that ended since the last call, in the order they started.
    std::vector<Run> takeEnded();

private:
    void add(Run run, bool bRunning);
    void dropOldestEndedBeyondTheLimit();

    /// Guards the runs, shared with the threads that watch each URL handler.
    std::mutex m_aMutex;
    std::condition_variable m_aEnded;
    /// The runs not taken yet, by their number, which tells the order they started in.
    std::map<std::size_t, Run> m_aRuns;
    /// The runs going that a wait gave up on, by their number.
    std::set<std::size_t> m_aGivenUp;
    std::size_t m_nNextRun = 0;
    /// Runs going that no wait has given up on yet.
    std::size_t m_nAwaited = 0;
    std::size_t m_nEnded = 0;
};

/// "exited with status 3", "killed by signal 9": a wait status as a person reads it.
std::string describeWaitStatus(int nStatus);

} // namespace workbench
