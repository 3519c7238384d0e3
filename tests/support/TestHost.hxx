// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/setup/StandInHost.hxx>

#include <filesystem>

namespace testing_support {

/// The installed files of the stand-in host and the add-on, in the build's staging prefix. URLs
/// go to a recorder (tests/support/UrlHandlerRecorder.cxx), never to a browser.
workbench::HostSetup installedSetup(const std::filesystem::path& profileDir);

/// A host on the installed files whose journal keeps only its newest entries, as a host that
/// runs for hours: for benchmarks, whose rounds would otherwise fill the journal.
workbench::StandInHost longRunningHost(const std::filesystem::path& profileDir);

/// A fresh temporary folder, removed again with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_aPath; }

private:
    std::filesystem::path m_aPath;
};

/// A stand-in host on a fresh profile. reopen() starts another host on the same profile, as a
/// new process of the host would. When it goes, the running test fails for every fault armed
/// on it that never fired.
class TestHost {
public:
    /// Throws std::logic_error while another TestHost is the only one (becomeTheOnlyHost).
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    /// Until this host goes, making another TestHost in this process throws. For suites whose
    /// process-wide state is bound to one host: a test on a host of its own would read that
    /// state from this one without noticing.
    void becomeTheOnlyHost();
    workbench::StandInHost& host() { return m_aHost; }
    workbench::HostContext& context() { return *m_aHost.context; }
    vost::Reference<vost::XMultiServiceFactory> factory() const { return m_aHost.factory(); }
    const std::filesystem::path& profileDir() const { return m_aProfile.path(); }
    workbench::StandInHost reopen() const;

private:
    TempDir m_aProfile;
    workbench::StandInHost m_aHost;
};

} // namespace testing_support
