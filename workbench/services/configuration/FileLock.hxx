// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>

namespace workbench {

/// An exclusive advisory lock on a file, held for the object's life, that serializes writers
/// in different processes. The kernel releases it when its process dies, so a crashed writer
/// never blocks the next one. Raises std::system_error.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_nDescriptor;
};

} // namespace workbench
