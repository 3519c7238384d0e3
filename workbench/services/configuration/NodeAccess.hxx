// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigurationStore.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/container/XNameReplace.hxx>
#include <vost/util/XChangesBatch.hxx>

#include <memory>
#include <mutex>

namespace workbench {

/// What both kinds of access to one configuration node share: reading its keys and reaching
/// its child nodes, which come as accesses of the same kind.
template <class... Interfaces> class NodeAccessBase : public vost::WeakImplHelper<Interfaces...> {
public:
    vost::Any getByName(const vost::OUString& aName) override;
    vost::Sequence<vost::OUString> getElementNames() override;
    bool hasByName(const vost::OUString& aName) override;

protected:
    NodeAccessBase(std::shared_ptr<ConfigurationStore> store, NodePath path,
                   std::shared_ptr<HostContext> context)
        : m_pStore(std::move(store)), m_aPath(std::move(path)), m_pContext(std::move(context)) {}

    /// The value of a key as this access sees it.
    virtual vost::Any readProperty(const std::string& name);
    virtual vost::Reference<vost::XNameAccess> openChild(NodePath path) = 0;

    std::shared_ptr<ConfigurationStore> m_pStore;
    NodePath m_aPath;
    std::shared_ptr<HostContext> m_pContext;
};

/// "com.qir.vost.configuration.ConfigurationAccess": reads a node; offers no way to change it.
class ConfigurationAccess final : public NodeAccessBase<vost::XNameAccess> {
public:
    ConfigurationAccess(std::shared_ptr<ConfigurationStore> store, NodePath path,
                        std::shared_ptr<HostContext> context);

private:
    vost::Reference<vost::XNameAccess> openChild(NodePath path) override;
};

/// "com.qir.vost.configuration.ConfigurationUpdateAccess": reads a node and collects changes
/// to its keys, which this access sees at once and everyone else after commitChanges.
class ConfigurationUpdateAccess final
    : public NodeAccessBase<vost::XNameReplace, vost::XChangesBatch> {
public:
    ConfigurationUpdateAccess(std::shared_ptr<ConfigurationStore> store, NodePath path,
                              std::shared_ptr<HostContext> context);

    void replaceByName(const vost::OUString& aName, const vost::Any& aElement) override;
    void commitChanges() override;
    bool hasPendingChanges() override;

private:
    vost::Any readProperty(const std::string& name) override;
    vost::Reference<vost::XNameAccess> openChild(NodePath path) override;

    /// Guards the pending changes of an access that any thread may hold.
    std::mutex m_aMutex;
    ConfigurationStore::Changes m_aPending;
};

} // namespace workbench
