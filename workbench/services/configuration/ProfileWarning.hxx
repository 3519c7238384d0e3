// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <atomic>
#include <exception>
#include <string>

namespace workbench {

struct HostContext;

/// Tells the person once, the first time the host cannot write into its profile, what that
/// means: the session goes on with its settings and its service registry in memory, and what
/// changes is not there at the next start. Later failures say only what was not stored.
class ProfileWarning {
public:
    /// The host's warning that its profile cannot be written, given once.
    static ProfileWarning& of(HostContext& rContext);

    /// Journals "Profile.notWritable" with `reason` and prints the warning on standard error,
    /// the first time only; true then.
    bool cannotWrite(HostContext& context, const std::string& reason);

private:
    std::atomic<bool> m_bGiven{false};
};

/// What went wrong with a file, in a person's words: the file and the system's reason, without
/// the library's wording around them.
std::string describeFileFailure(const std::exception& failure);

} // namespace workbench
