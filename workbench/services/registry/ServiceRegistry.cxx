#include "ServiceRegistry.hxx"

#include "RegistryKey.hxx"

#include "../configuration/AtomicFile.hxx"

#include <vost/Exceptions.hxx>

#include <iostream>

namespace workbench {

using namespace vost;

namespace {

constexpr const char* REGISTRY_FILE = "services.rdb";

std::filesystem::path lcl_registryFile(const HostSetup& setup) {
    return setup.profileDir.empty() ? std::filesystem::path() : setup.profileDir / REGISTRY_FILE;
}

[[noreturn]] void lcl_invalid(const std::string& message) {
    throw InvalidRegistryException(OUString::fromUtf8(message));
}

} // namespace

ServiceRegistry::ServiceRegistry(std::shared_ptr<HostContext> context, std::filesystem::path file)
    : m_pContext(std::move(context)), m_aFile(std::move(file)) {}

std::shared_ptr<ServiceRegistry> ServiceRegistry::open(std::shared_ptr<HostContext> context) {
    const std::filesystem::path file = lcl_registryFile(context->setup);
    std::shared_ptr<ServiceRegistry> registry(new ServiceRegistry(std::move(context), file));
    registry->load();
    return registry;
}

void ServiceRegistry::load() {
    std::error_code error;
    if (m_aFile.empty() || std::filesystem::symlink_status(m_aFile, error).type() ==
                               std::filesystem::file_type::not_found)
        return;
    std::string problem;
    std::optional<RegistryNode> root = RegistryFile::read(m_aFile, problem);
    if (root)
        m_aRoot = std::move(*root);
    else
        keepDamagedFileAside(problem);
}

void ServiceRegistry::keepDamagedFileAside(const std::string& problem) {
    m_pContext->note("Registry.problem", problem);
    std::cerr << "service registry: " << problem << '\n';
    try {
        const std::filesystem::path aside = keepFileAside(m_aFile);
        m_pContext->note("Registry.keptAside", aside.string());
        std::cerr << "service registry: " << m_aFile.string()
                  << " could not be read; it is kept as " << aside.string()
                  << ", and the registry starts empty\n";
    } catch (const std::system_error& failure) {
        m_aBlocked = problem + "; it could not be kept aside (" + failure.what() +
                     "), so the registry is not written";
        m_pContext->note("Registry.problem", m_aBlocked);
        std::cerr << "service registry: " << m_aBlocked << '\n';
    }
}

Reference<XRegistryKey> ServiceRegistry::rootKey() {
    return Reference<XRegistryKey>(new RegistryKey(shared_from_this(), {}));
}

void ServiceRegistry::addKey(const RegistryKeyPath& path) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    if (findLocked(path))
        return;
    if (!m_aBlocked.empty())
        lcl_invalid(m_aBlocked);
    const RegistryNode before = m_aRoot;
    RegistryNode* node = &m_aRoot;
    for (const std::string& name : path)
        node = &node->children[name];
    try {
        saveLocked();
    } catch (const std::system_error& failure) {
        m_aRoot = before;
        lcl_invalid("the service registry " + m_aFile.string() +
                    " cannot be written: " + failure.what());
    }
}

bool ServiceRegistry::hasKey(const RegistryKeyPath& path) const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    return findLocked(path) != nullptr;
}

std::vector<std::string> ServiceRegistry::keyNames(const RegistryKeyPath& path) const {
    std::lock_guard<std::mutex> guard(m_aMutex);
    std::vector<std::string> names;
    if (const RegistryNode* node = findLocked(path))
        for (const auto& entry : node->children)
            names.push_back(entry.first);
    return names;
}

const RegistryNode* ServiceRegistry::findLocked(const RegistryKeyPath& path) const {
    const RegistryNode* node = &m_aRoot;
    for (const std::string& name : path) {
        const auto it = node->children.find(name);
        if (it == node->children.end())
            return nullptr;
        node = &it->second;
    }
    return node;
}

void ServiceRegistry::saveLocked() const {
    if (!m_aFile.empty())
        writeFileAtomically(m_aFile, RegistryFile::serialize(m_aRoot));
}

} // namespace workbench
