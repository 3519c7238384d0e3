// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/core/HostContext.hxx>

#include <string>
#include <vector>

namespace workbench_desktop {

/// What the host told since the last look, read from its journal: each URL its shell-execute
/// handed to the URL handler (for the status bar), and what a person must be told in a message
/// box: the host's own messages when a handler could not start, and that the profile cannot be
/// written.
class HostNotices {
public:
    struct Notice {
        enum class Kind { UrlOpened, Warning };
        Kind kind;
        std::string text;
    };

    explicit HostNotices(workbench::HostContext& host);
    /// The news since the last call, oldest first.
    std::vector<Notice> news();

private:
    workbench::HostContext& m_rHost;
    std::size_t m_nRead;
};

} // namespace workbench_desktop
