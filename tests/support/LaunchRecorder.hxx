// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <TestHost.hxx>

#include <cstddef>
#include <string>
#include <vector>

namespace url_tests {

/// Collects what the test URL handler (tests/support/UrlHandlerRecorder.cxx) was started with,
/// for as long as it lives. One at a time: it sets the recorder's environment variable.
class LaunchRecorder {
public:
    using Arguments = std::vector<std::string>;

    LaunchRecorder();
    ~LaunchRecorder();
    LaunchRecorder(const LaunchRecorder&) = delete;
    LaunchRecorder& operator=(const LaunchRecorder&) = delete;

    /// The argument vectors of the handler runs recorded so far.
    std::vector<Arguments> launches() const;
    /// Waits until `count` runs are recorded (the handler runs on its own; a generous deadline
    /// only guards against a hang) and returns all recorded so far.
    std::vector<Arguments> waitForLaunches(std::size_t count) const;
    const std::filesystem::path& folder() const { return m_aFolder.path(); }

private:
    testing_support::TempDir m_aFolder;
};

} // namespace url_tests
