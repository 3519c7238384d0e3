// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace testing_support {

/// A program started with its standard output on a pipe to this process.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line the child prints, without its line break; empty at the end of its output.
    std::string readLine();
    /// Waits for the child to end and gives its exit status (-1 when a signal ended it).
    int wait();
    void kill();

private:
    pid_t m_nPid = -1;
    int m_nOutput = -1;
};

} // namespace testing_support
