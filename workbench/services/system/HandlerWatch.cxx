// SPDX-License-Identifier: Apache-2.0
#include "HandlerWatch.hxx"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace workbench {

namespace {

/// Without a descriptor for the process (a kernel that has none), how often to look whether it
/// ended.
constexpr int POLL_INTERVAL_MS = 20;

/// What the handler wrote: the first OUTPUT_LIMIT bytes, and a count of the rest.
struct CollectedOutput {
    std::string text;
    std::size_t nDropped = 0;

    void add(const char* pBytes, std::size_t nBytes) {
        const std::size_t nKept = std::min(nBytes, HandlerRuns::OUTPUT_LIMIT - text.size());
        text.append(pBytes, nKept);
        nDropped += nBytes - nKept;
    }
};

/// Reads what is there on `nOutput`; false at its end or on an error.
bool readSome(int nOutput, CollectedOutput& output) {
    std::array<char, 4096> buffer;
    const ssize_t nRead = ::read(nOutput, buffer.data(), buffer.size());
    if (nRead > 0)
        output.add(buffer.data(), static_cast<std::size_t>(nRead));
    return nRead > 0 || (nRead < 0 && (errno == EINTR || errno == EAGAIN));
}

/// What the handler wrote before it ended that is still in the pipe; anything written later by
/// a process it left behind is not waited for.
void drain(int nOutput, CollectedOutput& output) {
    ::fcntl(nOutput, F_SETFL, ::fcntl(nOutput, F_GETFL) | O_NONBLOCK);
    std::array<char, 4096> buffer;
    for (ssize_t nRead; (nRead = ::read(nOutput, buffer.data(), buffer.size())) > 0;)
        output.add(buffer.data(), static_cast<std::size_t>(nRead));
}

/// Reads the output while the handler runs; returns its wait status once it ended.
int collectUntilEnded(pid_t pid, int nOutput, CollectedOutput& output) {
    // The C library's declaration of pidfd_open is not usable from C++ in every version.
    const int nProcess = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    bool bOutputOpen = true;
    int nStatus = 0;
    for (pid_t nReaped; (nReaped = waitpid(pid, &nStatus, WNOHANG)) != pid;) {
        if (nReaped < 0 && errno != EINTR)
            break; // reaped by someone else: nothing more to learn of it
        std::array<pollfd, 2> watched{pollfd{bOutputOpen ? nOutput : -1, POLLIN, 0},
                                      pollfd{nProcess, POLLIN, 0}};
        if (::poll(watched.data(), watched.size(), nProcess >= 0 ? -1 : POLL_INTERVAL_MS) > 0 &&
            watched[0].revents != 0)
            bOutputOpen = readSome(nOutput, output);
    }
    if (nProcess >= 0)
        ::close(nProcess);
    if (bOutputOpen)
        drain(nOutput, output);
    return nStatus;
}

} // namespace

void watchHandler(SpawnedHandler spawned, std::shared_ptr<HandlerRuns> runs, std::size_t nRun) {
    std::thread([spawned, runs = std::move(runs), nRun] {
        CollectedOutput output;
        const int nStatus = collectUntilEnded(spawned.pid, spawned.nOutput, output);
        ::close(spawned.nOutput);
        runs->ended(nRun, nStatus, std::move(output.text), output.nDropped);
    }).detach();
}

} // namespace workbench
