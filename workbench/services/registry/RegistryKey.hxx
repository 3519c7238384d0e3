// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ServiceRegistry.hxx"

#include <vost/WeakImplHelper.hxx>

namespace workbench {

/// A key of the host's service registry, as components see it. Every operation is journaled
/// as "RegistryKey.<operation>" and can be made to fail.
class RegistryKey : public vost::WeakImplHelper1<vost::XRegistryKey> {
public:
    RegistryKey(std::shared_ptr<ServiceRegistry> registry, RegistryKeyPath path);

    vost::OUString getKeyName() override;
    /// Raises InvalidRegistryException for a path that is empty or has a name the registry
    /// file cannot hold.
    vost::Reference<vost::XRegistryKey> createKey(const vost::OUString& relativePath) override;
    vost::Reference<vost::XRegistryKey> openKey(const vost::OUString& relativePath) override;
    vost::Sequence<vost::OUString> getKeyNames() override;

private:
    std::string keyName() const;
    /// This key's path followed by the names of `relativePath`.
    RegistryKeyPath below(const vost::OUString& relativePath) const;

    std::shared_ptr<ServiceRegistry> m_pRegistry;
    const RegistryKeyPath m_aPath;
};

} // namespace workbench
