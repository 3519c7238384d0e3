// SPDX-License-Identifier: Apache-2.0
#include "FileLock.hxx"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace workbench {

// Opens the lock file, creating it when absent, and waits until no other holder has it locked.
FileLock::FileLock(const std::filesystem::path& file)
    : m_nDescriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (m_nDescriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    while (::flock(m_nDescriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(m_nDescriptor);
            throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
        }
    }
}

// Closing the descriptor gives up the lock; the file itself stays on disk.
FileLock::~FileLock() { ::close(m_nDescriptor); }

} // namespace workbench
