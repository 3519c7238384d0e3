// SPDX-License-Identifier: Apache-2.0
#include "InstalledSessionOptions.hxx"

namespace workbench_session {

// Fills a session's options with the paths of an installation and the given profile folder. Fields
// not set here, such as `files` and `urlHandler`, keep the defaults of SessionOptions.
SessionOptions sessionOptionsFor(const workbench::InstallLayout& layout,
                                 const std::filesystem::path& profileDir) {
    SessionOptions options;
    options.defaultDocument = layout.defaultDocument();
    options.profileDir = profileDir;
    options.addonLibrary = layout.addonLibrary();
    options.addonDataDir = layout.addonDataDir();
    options.programDir = layout.programDir();
    options.hostConfigDir = layout.hostConfigDir();
    return options;
}

} // namespace workbench_session
