// SPDX-License-Identifier: Apache-2.0
#include "ServiceRegistry.hxx"
#include "../configuration/ProfileWarning.hxx"

#include "RegistryKey.hxx"

#include "../configuration/AtomicFile.hxx"
#include "../configuration/FileLock.hxx"

#include <iostream>
#include <new>

namespace workbench {

using namespace vost;

namespace {

// Keeps the registry's keys in memory and adds new ones to a file in the profile. open loads the
// file; addKey puts a path into m_aRoot and m_aUnsaved and saves at once, unless a HeldWrites
// object postpones that. Saving rereads the file under a file lock, merges the unsaved paths in
// and replaces it. m_aMutex guards the tree, the unsaved list and the hold count; functions ending
// in Locked expect it held. After a failed write the paths stay in m_aUnsaved for the next save.
constexpr const char* REGISTRY_FILE = "services.rdb";
constexpr const char* REGISTRY_LOCK = "services.lock";

// An empty path stands for a host without a profile: load and saveLocked return early on it, and
// the keys live in memory alone.
std::filesystem::path lcl_registryFile(const HostSetup& setup) {
    return setup.profileDir.empty() ? std::filesystem::path() : setup.profileDir / REGISTRY_FILE;
}

// children[name] enters what is there and creates what is not, so adding a path twice changes
// nothing.
void lcl_add(RegistryNode& root, const RegistryKeyPath& path) {
    RegistryNode* node = &root;
    for (const std::string& name : path)
        node = &node->children[name];
}

// Other errors, such as denied access, do not count as missing, so reading the file gets to report
// them.
bool lcl_isMissing(const std::filesystem::path& file) {
    std::error_code error;
    // Followed through links: one to a file not there yet is a registry not written yet.
    return std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found;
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
    if (m_aFile.empty() || lcl_isMissing(m_aFile))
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
    } catch (const std::runtime_error& failure) {
        // Once set, this makes saveLocked refuse to write, so the damaged file is not overwritten.
        m_aBlocked = problem + "; it could not be kept aside (" + failure.what() +
                     "), so the registry is not written";
        m_pContext->note("Registry.problem", m_aBlocked);
        std::cerr << "service registry: " << m_aBlocked << '\n';
    }
}

Reference<XRegistryKey> ServiceRegistry::rootKey() {
    return Reference<XRegistryKey>(new RegistryKey(shared_from_this(), {}));
}

ServiceRegistry::HeldWrites::HeldWrites(ServiceRegistry& registry) : m_rRegistry(registry) {
    std::lock_guard<std::mutex> guard(m_rRegistry.m_aMutex);
    ++m_rRegistry.m_nHeldWrites;
}

ServiceRegistry::HeldWrites::~HeldWrites() {
    std::lock_guard<std::mutex> guard(m_rRegistry.m_aMutex);
    // With two holds open, the first to end leaves 1 and writes nothing; the second reaches 0 and
    // saves all keys added meanwhile in one write.
    if (--m_rRegistry.m_nHeldWrites > 0)
        return;
    // saveLocked rethrows bad_alloc, and leaving a destructor it would end the program.
    try {
        m_rRegistry.saveLocked();
    } catch (const std::bad_alloc&) {
        // The keys stay in memory, as when the file cannot be written.
    }
}

void ServiceRegistry::addKey(const RegistryKeyPath& path) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    if (findLocked(path))
        return;
    lcl_add(m_aRoot, path);
    m_aUnsaved.push_back(path);
    if (m_nHeldWrites == 0)
        saveLocked();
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

// The pointer is good while the mutex is held, since a save replaces the whole tree. An empty path
// gives the root.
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

void ServiceRegistry::saveLocked() {
    if (m_aFile.empty() || m_aUnsaved.empty())
        return;
    try {
        if (!m_aBlocked.empty())
            throw std::runtime_error(m_aBlocked);
        writeLatestLocked();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        ProfileWarning::of(*m_pContext)
            .cannotWrite(*m_pContext, "the service registry " + m_aFile.string() +
                                          " cannot be written: " + describeFileFailure(failure));
    }
}

void ServiceRegistry::writeLatestLocked() {
    // The lock file lies in this folder, so the folder has to exist first.
    std::filesystem::create_directories(m_aFile.parent_path());
    const FileLock writers(m_aFile.parent_path() / REGISTRY_LOCK);
    // With "b" unsaved here and "a" and "c" in the file, all three get written: a key another
    // process saved since our load survives.
    RegistryNode latest = readFileLocked();
    for (const RegistryKeyPath& path : m_aUnsaved)
        lcl_add(latest, path);
    writeFileAtomically(m_aFile, RegistryFile::serialize(latest));
    m_pContext->note("Registry.saved", m_aFile.string());
    // Done after the write has succeeded: if it throws, the tree and the unsaved paths are still
    // there for the next try.
    m_aRoot = std::move(latest);
    m_aUnsaved.clear();
}

RegistryNode ServiceRegistry::readFileLocked() {
    if (lcl_isMissing(m_aFile))
        return {};
    std::string problem;
    std::optional<RegistryNode> root = RegistryFile::read(m_aFile, problem);
    if (root)
        return std::move(*root);
    keepDamagedFileAside(problem);
    if (!m_aBlocked.empty())
        throw std::runtime_error(m_aBlocked);
    // The damaged file is out of the way, so starting from the tree in memory carries the keys
    // already known into the new file, not just the unsaved ones.
    return m_aRoot;
}

} // namespace workbench
