// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ConfigAccess.hxx>
#include <FaultCheck.hxx>
#include <TestHost.hxx>

#include <fstream>
#include <string>

namespace url_tests {

/// A stand-in host whose program folder is a test's own, so its "versionrc" can say anything.
class UrlHost {
public:
    explicit UrlHost(const std::string& versionrc = "[Version]\nProductBuildid=77\n") {
        writeVersionrc(versionrc);
        workbench::HostSetup setup = testing_support::installedSetup(m_aProfile.path());
        setup.programDir = m_aProgram.path();
        m_aHost = workbench::createStandInHost(setup);
    }
    ~UrlHost() { testing_support::expectEveryArmedFaultFired(context().faults); }
    UrlHost(const UrlHost&) = delete;
    UrlHost& operator=(const UrlHost&) = delete;

    void writeVersionrc(const std::string& content) const {
        std::ofstream(m_aProgram.path() / "versionrc", std::ios::binary | std::ios::trunc)
            << content;
    }
    /// Changes the host's locale, as the user would in its settings.
    void setLocale(const char* locale) const {
        testing_support::commitValue(factory(), testing_support::L10N, "vmLocale",
                                     vost::Any(vost::OUString::createFromAscii(locale)));
    }
    vost::Reference<vost::XMultiServiceFactory> factory() const { return m_aHost.factory(); }
    workbench::HostContext& context() const { return *m_aHost.context; }
    workbench::ServiceManager& serviceManager() const { return *m_aHost.serviceManager.get(); }

private:
    testing_support::TempDir m_aProfile;
    testing_support::TempDir m_aProgram;
    workbench::StandInHost m_aHost;
};

} // namespace url_tests
