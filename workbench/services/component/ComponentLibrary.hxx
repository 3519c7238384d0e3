// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostSetup.hxx"
#include "../setup/StandInHost.hxx"

#include <vost/ComponentEntryPoints.hxx>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace workbench {

class ComponentFactories;

/// A component library the host could not load or install: "<file>: <reason>".
struct ComponentLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A component library loaded as the office suite loads one: dlopen(RTLD_LOCAL | RTLD_NOW), its
/// four entry points looked up by name, its binding environment checked against the host's.
/// Once installed, the services it wrote into the host's registry are created through its
/// factories. Whoever owns it closes the host's windows and the host before it goes.
class ComponentLibrary {
public:
    /// dlopen + entry points + environment name; throws ComponentLoadError "<file>: <reason>".
    static std::unique_ptr<ComponentLibrary> open(const std::filesystem::path& file);
    /// Forgets its services and factories, then dlclose; but while a window of a host it is
    /// installed in is still open, the library stays mapped for the rest of the process (and
    /// the host journals "Component.keptLoaded"): that window may hold its objects.
    ~ComponentLibrary();
    ComponentLibrary(const ComponentLibrary&) = delete;
    ComponentLibrary& operator=(const ComponentLibrary&) = delete;

    /// component_writeInfo into host's registry, then registers the services it names with
    /// host.serviceManager; throws ComponentLoadError when writeInfo returns false or the
    /// library raises a host exception, and then nothing of it stays installed.
    void install(StandInHost& host);
    const std::filesystem::path& file() const { return m_aFile; }
    const vost::VersionInfo& versionInfo() const { return *m_pGetVersionInfo(); }

private:
    ComponentLibrary(std::filesystem::path file, void* pHandle);
    /// The entry point `pName`; throws ComponentLoadError naming it when the library lacks it.
    template <class Function> Function entryPoint(const char* pName) const;
    void checkEnvironment() const;
    /// component_writeInfo into the host's registry, saved in one write.
    bool writeInfo(StandInHost& host, vost::XInterface* pServiceManager,
                   const vost::Reference<vost::XRegistryKey>& xRoot) const;
    /// Every service below each implementation of the registry that this library has a
    /// factory for.
    static void offerRegisteredServices(const vost::Reference<vost::XRegistryKey>& xRoot,
                                        ComponentFactories& rInstallation);
    [[noreturn]] void fail(const std::string& reason) const;

    std::filesystem::path m_aFile;
    void* m_pHandle;
    component_getImplementationEnvironmentFunc m_pGetEnvironment = nullptr;
    component_writeInfoFunc m_pWriteInfo = nullptr;
    component_getFactoryFunc m_pGetFactory = nullptr;
    GetVersionInfoFunc m_pGetVersionInfo = nullptr;
    /// The hosts it is installed in, each with the factories it handed out there.
    std::vector<std::shared_ptr<ComponentFactories>> m_aInstallations;
};

} // namespace workbench
