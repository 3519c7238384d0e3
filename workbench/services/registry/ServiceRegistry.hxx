#pragma once

#include "RegistryFile.hxx"

#include "../HostContext.hxx"

#include <vost/XRegistryKey.hxx>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace workbench {

/// The names from the registry's root to one key.
using RegistryKeyPath = std::vector<std::string>;

/// The service registry the host keeps in its profile ("<profile>/services.rdb"): which
/// components offer which services. Read when the host starts; a file that cannot be read is
/// reported (journaled as "Registry.problem" and on standard error) and kept aside as
/// "services.unreadable-<n>.rdb", and the host starts with an empty registry. Every key added
/// is saved at once, atomically. A host without a profile keeps its registry in memory.
class ServiceRegistry : public std::enable_shared_from_this<ServiceRegistry> {
public:
    static std::shared_ptr<ServiceRegistry> open(std::shared_ptr<HostContext> context);

    vost::Reference<vost::XRegistryKey> rootKey();
    HostContext& context() const { return *m_pContext; }
    const std::filesystem::path& file() const { return m_aFile; }

    /// Adds the key at `path` and the keys on the way, and saves them. Raises
    /// InvalidRegistryException, leaving the registry as it was, when they cannot be saved
    /// (the profile is read-only) or the damaged file could not be kept aside.
    void addKey(const RegistryKeyPath& path);
    bool hasKey(const RegistryKeyPath& path) const;
    /// The names of the keys directly below the one at `path`, in name order.
    std::vector<std::string> keyNames(const RegistryKeyPath& path) const;

private:
    ServiceRegistry(std::shared_ptr<HostContext> context, std::filesystem::path file);
    void load();
    void keepDamagedFileAside(const std::string& problem);
    const RegistryNode* findLocked(const RegistryKeyPath& path) const;
    void saveLocked() const;

    std::shared_ptr<HostContext> m_pContext;
    const std::filesystem::path m_aFile;
    mutable std::mutex m_aMutex;
    RegistryNode m_aRoot;
    /// Why nothing can be saved: the damaged file that could not be moved aside.
    std::string m_aBlocked;
};

} // namespace workbench
