// SPDX-License-Identifier: Apache-2.0
#include "ComponentLibrary.hxx"

#include "ComponentFactories.hxx"
#include "EntryPointCall.hxx"
#include "NeededLibraries.hxx"

#include <vost/Exceptions.hxx>

#include <dlfcn.h>

#include <string>

namespace workbench {

using namespace vost;

namespace {

/// Below an implementation's key: one key per service it offers.
constexpr char SERVICES_KEY[] = "KIV/SERVICES";

// dlerror() clears the error it returns, so it is called once and its result kept; it gives null
// when no error is pending.
std::string lcl_dlerror() {
    const char* pError = dlerror();
    return pError ? pError : "unknown reason";
}

} // namespace

ComponentLibrary::ComponentLibrary(std::filesystem::path file, void* pHandle)
    : m_aFile(std::move(file)), m_pHandle(pHandle) {}

std::unique_ptr<ComponentLibrary> ComponentLibrary::open(const std::filesystem::path& file) {
    if (file.empty())
        throw ComponentLoadError("no library was named");
    // A name without a folder would be looked up on the library path instead.
    const std::filesystem::path path = std::filesystem::absolute(file);
    // Has to come before dlopen. A file that cannot be read as 64-bit ELF gives no list and goes
    // on to dlopen, whose own error then tells the reason.
    if (const auto needed = neededLibraries(path))
        if (const auto runtime = missingSanitizerRuntime(*needed))
            throw ComponentLoadError(file.string() +
                                     ": cannot be loaded: it was built with a sanitizer whose "
                                     "runtime (" +
                                     *runtime + ") this host was not started with");
    // RTLD_NOW makes unresolved functions fail here and not at their first call; RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded later.
    void* pHandle = dlopen(path.c_str(), RTLD_LOCAL | RTLD_NOW);
    if (!pHandle)
        throw ComponentLoadError(file.string() + ": cannot be loaded: " + lcl_dlerror());
    // From here the object owns the handle: when an entry point is missing or the environment does
    // not match, the exception destroys it, and with no installations the destructor goes straight
    // to dlclose.
    std::unique_ptr<ComponentLibrary> library(new ComponentLibrary(file, pHandle));
    library->m_pGetEnvironment = library->entryPoint<component_getImplementationEnvironmentFunc>(
        GET_IMPLEMENTATION_ENVIRONMENT_SYMBOL);
    library->m_pWriteInfo = library->entryPoint<component_writeInfoFunc>(WRITE_INFO_SYMBOL);
    library->m_pGetFactory = library->entryPoint<component_getFactoryFunc>(GET_FACTORY_SYMBOL);
    library->m_pGetVersionInfo = library->entryPoint<GetVersionInfoFunc>(GET_VERSION_INFO_SYMBOL);
    library->checkEnvironment();
    return library;
}

ComponentLibrary::~ComponentLibrary() {
    std::size_t nOpenWindows = 0;
    // Every host is cleared first, whether or not the library can be unloaded. The windows are
    // added up over the hosts: with 1 and 2 open, each host's journal names 3.
    for (const std::shared_ptr<ComponentFactories>& installation : m_aInstallations) {
        installation->forget();
        nOpenWindows += installation->host().openWindows;
    }
    // A window still open may hold the library's objects (its toolbar's dispatch objects, its
    // menu interceptor), whose code runs when the window closes: then the library stays mapped
    // for the rest of the process, its services taken back all the same.
    if (nOpenWindows > 0) {
        for (const std::shared_ptr<ComponentFactories>& installation : m_aInstallations)
            installation->host().note("Component.keptLoaded",
                                      m_aFile.string() + ": " + std::to_string(nOpenWindows) +
                                          " open windows may hold its objects");
        // Only dlclose is skipped; the installations, emptied by forget(), still go with the
        // members.
        return;
    }
    // Members are destroyed after this body, which would be after dlclose, so the installations
    // are dropped by hand while the code is still mapped.
    m_aInstallations.clear();
    dlclose(m_pHandle);
}

// The cast cannot check the signature: the caller must pair the name with its matching function
// type.
template <class Function> Function ComponentLibrary::entryPoint(const char* pName) const {
    void* pSymbol = dlsym(m_pHandle, pName);
    if (!pSymbol)
        fail(std::string("lacks the entry point ") + pName);
    return reinterpret_cast<Function>(pSymbol);
}

// Runs before any other entry point is called, so a library built for a different binding is
// refused before it is handed host objects.
void ComponentLibrary::checkEnvironment() const {
    const char* pName = nullptr;
    void* pEnvironment = nullptr;
    try {
        callEntryPoint(GET_IMPLEMENTATION_ENVIRONMENT_SYMBOL,
                       [&] { m_pGetEnvironment(&pName, &pEnvironment); });
    } catch (const EntryPointThrew& error) {
        fail(error.what());
    } catch (const Exception& error) {
        fail(std::string(GET_IMPLEMENTATION_ENVIRONMENT_SYMBOL) +
             " raised: " + error.Message.toUtf8());
    }
    // Still null when the library returned without setting it.
    if (!pName)
        fail("names no binding environment");
    if (std::string(pName) != BINDING_ENVIRONMENT_NAME)
        fail(std::string("was built for the binding environment '") + pName +
             "', but this host's is '" + BINDING_ENVIRONMENT_NAME + "'");
}

// Names the file as it was given to open(), not the absolute path that was loaded.
void ComponentLibrary::fail(const std::string& reason) const {
    throw ComponentLoadError(m_aFile.string() + ": " + reason);
}

// Each call makes its own ComponentFactories, so one library can be installed in several hosts and
// be taken back from each. The registry must be written first, since the services offered are read
// back from it.
void ComponentLibrary::install(StandInHost& host) {
    const Reference<XRegistryKey> xRoot = host.registry->rootKey();
    auto installation = std::make_shared<ComponentFactories>(host.serviceManager, m_pGetFactory);
    // The host goes on without a component that fails to install, so nothing of it may stay.
    try {
        XInterface* pServiceManager = static_cast<XMultiServiceFactory*>(host.serviceManager.get());
        // The ComponentLoadError thrown here is neither a host Exception nor an EntryPointThrew,
        // so it passes through the last handler, which forgets the installation and rethrows it
        // unchanged.
        if (!writeInfo(host, pServiceManager, xRoot))
            fail("could not write what it offers into the service registry " +
                 host.registry->file().string());
        offerRegisteredServices(xRoot, *installation);
    } catch (const Exception& failure) {
        // Comes before fail(), which does not return.
        installation->forget();
        fail("raised while it was installed: " + failure.Message.toUtf8());
    } catch (const EntryPointThrew& error) {
        installation->forget();
        fail(error.what());
    } catch (...) {
        installation->forget();
        throw;
    }
    // Reached only on success, so the destructor deals with complete installations alone.
    m_aInstallations.push_back(std::move(installation));
}

bool ComponentLibrary::writeInfo(StandInHost& host, XInterface* pServiceManager,
                                 const Reference<XRegistryKey>& xRoot) const {
    // However many keys the library writes, the registry file is written once.
    const ServiceRegistry::HeldWrites oneWrite(*host.registry);
    return callEntryPoint(WRITE_INFO_SYMBOL,
                          [&] { return m_pWriteInfo(pServiceManager, xRoot.get()); });
}

void ComponentLibrary::offerRegisteredServices(const Reference<XRegistryKey>& xRoot,
                                               ComponentFactories& rInstallation) {
    // The registry may list other components too; whether the library returns a factory for a name
    // decides whose it is.
    for (const OUString& implementation : xRoot->getKeyNames()) {
        const Reference<XRegistryKey> xImplementation = xRoot->openKey(implementation);
        if (!rInstallation.adoptImplementation(implementation.toUtf8(), xImplementation))
            continue; // another component's
        // An implementation without this key keeps its adopted factory but offers no service. With
        // the services A and B below it, both are created through that one factory.
        const Reference<XRegistryKey> xServices = xImplementation->openKey(SERVICES_KEY);
        if (!xServices.is())
            continue;
        for (const OUString& service : xServices->getKeyNames())
            rInstallation.offerService(service, implementation.toUtf8());
    }
}

} // namespace workbench
