// SPDX-License-Identifier: Apache-2.0
#include "InstalledSession.hxx"

#include "StagedLayout.hxx"
#include "TestHost.hxx"

#include <InstalledSessionOptions.hxx>

namespace testing_support {

// Builds the session's options from the staged layout and the profile, then takes just the URL
// handler from installedSetup, so that both ways of starting use the same one.
workbench_session::SessionOptions installedSessionOptions(const std::filesystem::path& profileDir) {
    workbench_session::SessionOptions options =
        workbench_session::sessionOptionsFor(stagedLayout(), profileDir);
    options.urlHandler = installedSetup(profileDir).urlHandler;
    return options;
}

} // namespace testing_support
