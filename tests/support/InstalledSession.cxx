// SPDX-License-Identifier: Apache-2.0
#include "InstalledSession.hxx"

#include "StagedLayout.hxx"
#include "TestHost.hxx"

#include <InstalledSessionOptions.hxx>

namespace testing_support {

workbench_app::SessionOptions installedSessionOptions(const std::filesystem::path& profileDir) {
    workbench_app::SessionOptions options =
        workbench_app::sessionOptionsFor(stagedLayout(), profileDir);
    options.urlHandler = installedSetup(profileDir).urlHandler;
    return options;
}

} // namespace testing_support
