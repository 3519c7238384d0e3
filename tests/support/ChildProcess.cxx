// SPDX-License-Identifier: Apache-2.0
#include "ChildProcess.hxx"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with posix_spawn, reads its output line by line from a pipe and collects its
// exit status. The constructor closes its own copy of the write end after the spawn, because
// readLine would otherwise never see the output end. kill only sends the signal and wait reaps the
// child; the destructor does both for a child not yet waited for.
extern char** environ;

namespace testing_support {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot create a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // posix_spawn reports a failure by its return value, not through errno, and takes argv[0] as a
    // path without searching PATH.
    const int error = posix_spawn(&m_nPid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    m_nOutput = pipeEnds[0];
    if (error != 0) {
        m_nPid = -1;
        throw std::runtime_error("cannot start " + arguments.front());
    }
}

ChildProcess::~ChildProcess() {
    if (m_nPid > 0) {
        kill();
        wait();
    }
    ::close(m_nOutput);
}

std::string ChildProcess::readLine() {
    std::string line;
    char ch;
    while (::read(m_nOutput, &ch, 1) == 1 && ch != '\n')
        line += ch;
    return line;
}

int ChildProcess::wait() {
    if (m_nPid <= 0)
        return -1;
    int status = 0;
    while (::waitpid(m_nPid, &status, 0) < 0 && errno == EINTR) {
    }
    // Forgets the reaped pid, which the system may reuse, so that a later kill or the destructor
    // cannot signal another process.
    m_nPid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::kill() {
    if (m_nPid > 0)
        ::kill(m_nPid, SIGKILL);
}

} // namespace testing_support
