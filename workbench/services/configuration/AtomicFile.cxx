// SPDX-License-Identifier: Apache-2.0
#include "AtomicFile.hxx"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace workbench {

namespace {

[[noreturn]] void lcl_fail(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_nDescriptor(descriptor) {}
    ~FileDescriptor() {
        if (m_nDescriptor >= 0)
            ::close(m_nDescriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_nDescriptor; }
    /// Closes now, so that a failing close is seen.
    bool close() { return ::close(std::exchange(m_nDescriptor, -1)) == 0; }

private:
    int m_nDescriptor;
};

std::string lcl_temporaryPrefix(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

/// Unique among the threads and processes that write the same target at once.
std::filesystem::path lcl_temporaryPath(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / (lcl_temporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++));
}

bool lcl_writerIsGone(const std::string& suffix) {
    const pid_t writer = static_cast<pid_t>(std::atol(suffix.c_str()));
    return writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
}

void lcl_removeStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = lcl_temporaryPrefix(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && lcl_writerIsGone(name.substr(prefix.size())))
            std::filesystem::remove(entry.path(), error);
    }
}

void lcl_writeAll(int descriptor, std::string_view content, const std::filesystem::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            lcl_fail("cannot write", path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

void lcl_syncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::fsync(directory.get()) != 0)
        lcl_fail("cannot flush the folder", folder);
}

/// Moves `from` to `to` unless `to` exists (false, errno EEXIST). Unlike rename(), neither way
/// ever replaces an earlier file kept aside.
bool lcl_moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) != 0)
            lcl_fail("cannot remove", from);
        return true;
    }
    // A folder cannot be linked (nor can anything on a file system without hard links);
    // link() comes first because some file systems lack RENAME_NOREPLACE.
    return errno == EPERM &&
           ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

/// The file that `path` leads to: `path` itself, or the end of the chain of symbolic links that
/// starts there, which need not exist yet.
std::filesystem::path lcl_linkTarget(const std::filesystem::path& path) {
    // As many links as the kernel follows in one path before it gives up.
    constexpr int MAX_LINKS = 40;
    std::filesystem::path file = path;
    for (int links = 0; std::filesystem::is_symlink(file); ++links) {
        if (links == MAX_LINKS)
            throw std::system_error(ELOOP, std::generic_category(),
                                    "cannot follow the links at " + path.string());
        const std::filesystem::path next = std::filesystem::read_symlink(file);
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return file;
}

bool lcl_isMissingOrRegular(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(file, error).type();
    return type == std::filesystem::file_type::not_found ||
           type == std::filesystem::file_type::regular;
}

[[noreturn]] void lcl_leftAlone(const std::filesystem::path& path,
                                const std::filesystem::path& file) {
    throw NotAProfileFile(
        (path == file ? path.string() : path.string() + " leads to " + file.string() + ", which") +
        " is not a regular file; it is left as it is");
}

} // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
    const std::filesystem::path file = lcl_linkTarget(target);
    // Renaming over a pipe or a device would put a file in the system's place.
    if (!lcl_isMissingOrRegular(file))
        lcl_leftAlone(target, file);
    lcl_removeStaleTemporaries(file);
    const std::filesystem::path temporary = lcl_temporaryPath(file);
    FileDescriptor written(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (written.get() < 0)
        lcl_fail("cannot create", temporary);
    try {
        lcl_writeAll(written.get(), content, temporary);
        if (::fsync(written.get()) != 0)
            lcl_fail("cannot flush", temporary);
        if (!written.close())
            lcl_fail("cannot close", temporary);
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            lcl_fail("cannot rename over", file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    lcl_syncFolder(file.parent_path());
}

std::filesystem::path keepFileAside(const std::filesystem::path& path) {
    const std::filesystem::path file = lcl_linkTarget(path);
    // What a link leads to is the profile's own only when it is a file: a pipe, a device or a
    // folder elsewhere belongs to someone else.
    if (file != path && !lcl_isMissingOrRegular(file))
        lcl_leftAlone(path, file);
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside.replace_filename(file.stem().string() + ".unreadable-" + std::to_string(n) +
                               file.extension().string());
        if (lcl_moveWithoutReplacing(file, aside)) {
            lcl_syncFolder(file.parent_path());
            return aside;
        }
        if (errno != EEXIST)
            lcl_fail("cannot keep aside", file);
    }
}

} // namespace workbench
