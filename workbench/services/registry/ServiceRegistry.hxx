// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "RegistryFile.hxx"

#include "../core/HostContext.hxx"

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
/// "services.unreadable-<n>.rdb", and the host starts with an empty registry; a link to a file
/// not there yet is an empty registry, written through the link. Every key added is saved at
/// once, atomically ("Registry.saved"), unless a HeldWrites holds saving back: under a lock
/// that other hosts on the profile take too, the file is read again and the new keys are added
/// to what it holds, so that keys another host added meanwhile stay. A host without a profile,
/// or whose profile cannot be written, keeps its registry in memory; the first failure is told
/// once (see ProfileWarning).
class ServiceRegistry : public std::enable_shared_from_this<ServiceRegistry> {
public:
    static std::shared_ptr<ServiceRegistry> open(std::shared_ptr<HostContext> context);

    /// While one lives, added keys wait in memory; when the last goes, they are saved in one
    /// write. A component writes what it offers under one, so its keys cost one write.
    class HeldWrites {
    public:
        explicit HeldWrites(ServiceRegistry& registry);
        ~HeldWrites();
        HeldWrites(const HeldWrites&) = delete;
        HeldWrites& operator=(const HeldWrites&) = delete;

    private:
        ServiceRegistry& m_rRegistry;
    };

    vost::Reference<vost::XRegistryKey> rootKey();
    HostContext& context() const { return *m_pContext; }
    const std::filesystem::path& file() const { return m_aFile; }

    /// Adds the key at `path` and the keys on the way, and saves them unless saving is held
    /// back. A failure to save leaves them in memory.
    void addKey(const RegistryKeyPath& path);
    bool hasKey(const RegistryKeyPath& path) const;
    /// The names of the keys directly below the one at `path`, in name order.
    std::vector<std::string> keyNames(const RegistryKeyPath& path) const;

private:
    ServiceRegistry(std::shared_ptr<HostContext> context, std::filesystem::path file);
    void load();
    /// The keys of the file now: none when it is not there; a damaged file is reported and
    /// kept aside, and gives this registry's own keys (raises when it cannot be kept aside).
    RegistryNode readFileLocked();
    void keepDamagedFileAside(const std::string& problem);
    const RegistryNode* findLocked(const RegistryKeyPath& path) const;
    void saveLocked();
    void writeLatestLocked();

    std::shared_ptr<HostContext> m_pContext;
    const std::filesystem::path m_aFile;
    /// Guards the keys and the file's state: registry keys are used on any thread.
    mutable std::mutex m_aMutex;
    RegistryNode m_aRoot;
    /// The keys added since the file was last written.
    std::vector<RegistryKeyPath> m_aUnsaved;
    int m_nHeldWrites = 0;
    /// Why nothing can be saved: the damaged file that could not be moved aside.
    std::string m_aBlocked;
};

} // namespace workbench
