#include "InstalledSession.hxx"

#include "TestHost.hxx"

namespace testing_support {

workbench_app::SessionOptions installedSessionOptions(const std::filesystem::path& profileDir) {
    const workbench::HostSetup setup = installedSetup(profileDir);
    workbench_app::SessionOptions options;
    options.defaultDocument =
        std::filesystem::path(VOST_SOURCE_DIR) / "workbench" / "data" / "documents" / "welcome.txt";
    options.profileDir = profileDir;
    options.programDir = setup.programDir;
    options.hostConfigDir = setup.installedConfigDirs.front();
    options.addonLibrary = TREVIK_ADDON_LIBRARY;
    options.addonDataDir = setup.addonDataDir;
    options.urlHandler = setup.urlHandler;
    return options;
}

} // namespace testing_support
