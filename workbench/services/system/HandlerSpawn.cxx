// SPDX-License-Identifier: Apache-2.0
#include "HandlerSpawn.hxx"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace workbench {

namespace {

/// What the child does with its descriptors before the handler runs.
class CutOffDescriptors {
public:
    explicit CutOffDescriptors(int nOutputEnd) {
        posix_spawn_file_actions_init(&m_aActions);
        // The child carries out these actions in the order they are added. The first error is kept
        // and skips the rest, so the caller must check it before spawning.
        m_nError =
            posix_spawn_file_actions_addopen(&m_aActions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (!m_nError)
            m_nError = posix_spawn_file_actions_adddup2(&m_aActions, nOutputEnd, STDOUT_FILENO);
        if (!m_nError)
            m_nError = posix_spawn_file_actions_adddup2(&m_aActions, nOutputEnd, STDERR_FILENO);
        // Whatever else is open in the host, close-on-exec or not, stays there.
        if (!m_nError)
            m_nError = posix_spawn_file_actions_addclosefrom_np(&m_aActions, STDERR_FILENO + 1);
    }
    ~CutOffDescriptors() { posix_spawn_file_actions_destroy(&m_aActions); }
    // A copy would destroy the same file actions twice.
    CutOffDescriptors(const CutOffDescriptors&) = delete;
    CutOffDescriptors& operator=(const CutOffDescriptors&) = delete;

    int error() const { return m_nError; }
    const posix_spawn_file_actions_t* get() const { return &m_aActions; }

private:
    posix_spawn_file_actions_t m_aActions;
    int m_nError = 0;
};

} // namespace

int spawnHandler(const std::string& handler, const std::string& url, SpawnedHandler& spawned) {
    int ends[2];
    // Close-on-exec keeps both ends out of programs that other threads start meanwhile; a write
    // end held there would delay the end of the output. The child's duplicates on 1 and 2 do not
    // inherit the flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return errno;
    // argv wants writable char pointers, so both strings are copied, and the copies outlive the
    // spawn call.
    std::string program = handler;
    std::string argument = url;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    const CutOffDescriptors descriptors(ends[1]);
    int nError = descriptors.error();
    if (!nError)
        nError =
            posix_spawnp(&spawned.pid, program.c_str(), descriptors.get(), nullptr, argv, environ);
    ::close(ends[1]);
    // The host's write end is closed by now on either path, since the reader sees the end of the
    // output only when no write end is left open. On failure the read end goes too, and
    // spawned.nOutput stays as it was.
    if (nError) {
        ::close(ends[0]);
        return nError;
    }
    // From here the caller owns the read end and has to close it.
    spawned.nOutput = ends[0];
    return 0;
}

} // namespace workbench
