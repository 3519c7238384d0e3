// SPDX-License-Identifier: Apache-2.0
#include "TestHost.hxx"

#include "FaultCheck.hxx"
#include "StagedLayout.hxx"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

// Builds hosts on the staged files, each with a profile folder, and keeps a process-wide pointer
// that bars further TestHost objects once one has claimed the process. TestHost declares its
// folder before its host, so the folder exists before the host starts and is removed after it
// closes.
workbench::HostSetup installedSetup(const std::filesystem::path& profileDir) {
    workbench::HostSetup setup = stagedLayout().hostSetupWithAddon(profileDir);
    setup.urlHandler = VOST_URL_HANDLER_RECORDER;
    return setup;
}

workbench::StandInHost longRunningHost(const std::filesystem::path& profileDir) {
    workbench::HostSetup setup = installedSetup(profileDir);
    setup.journalCapacity = 4096;
    return workbench::createStandInHost(std::move(setup));
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vost-test-XXXXXX").string();
    // mkdtemp writes the final name into the string's own buffer, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_aPath = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_aPath, ignored);
}

namespace {

std::atomic<const TestHost*> s_pOnlyHost{nullptr};

} // namespace

TestHost::TestHost() : m_aHost(workbench::createStandInHost(installedSetup(m_aProfile.path()))) {
    if (s_pOnlyHost.load())
        throw std::logic_error("this process's options store is bound to its suite host "
                               "(OptionsStoreHost::host()); a second TestHost would not be read");
}

TestHost::~TestHost() {
    const TestHost* pThis = this;
    // Clears the claim only if this host holds it; another host's claim stays.
    s_pOnlyHost.compare_exchange_strong(pThis, nullptr);
    m_aHost.close();
    expectEveryArmedFaultFired(context().faults);
}

void TestHost::becomeTheOnlyHost() { s_pOnlyHost.store(this); }

workbench::StandInHost TestHost::reopen() const {
    return workbench::createStandInHost(installedSetup(m_aProfile.path()));
}

} // namespace testing_support
