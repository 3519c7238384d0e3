// SPDX-License-Identifier: Apache-2.0
#include "ProfileWarning.hxx"

#include "../core/HostContext.hxx"

#include <filesystem>
#include <iostream>

namespace workbench {

// Warns a single time per ProfileWarning object that the profile cannot be written, and words file
// failures for such messages.
ProfileWarning& ProfileWarning::of(HostContext& rContext) {
    return rContext.areas.of<ProfileWarning>();
}

bool ProfileWarning::cannotWrite(HostContext& context, const std::string& reason) {
    // The exchange sets the flag and reads its old value in one step, so of several threads
    // failing at once exactly one prints.
    if (m_bGiven.exchange(true))
        return false;
    context.note("Profile.notWritable", reason);
    std::cerr << "warning: the profile " << context.setup.profileDir.string()
              << " cannot be written (" << reason
              << "); the settings and the service registry are kept in memory, and what "
                 "changes now is not there at the next start\n";
    return true;
}

std::string describeFileFailure(const std::exception& failure) {
    // A filesystem error carries its path and system message separately; other exceptions give
    // their own text.
    if (const auto* pFilesystem = dynamic_cast<const std::filesystem::filesystem_error*>(&failure))
        return "cannot make or reach " + pFilesystem->path1().string() + ": " +
               pFilesystem->code().message();
    return failure.what();
}

} // namespace workbench
