// SPDX-License-Identifier: Apache-2.0
#include "NodeAccess.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

using namespace vost;

// Gives components access to one node of the configuration store, either for reading or for
// reading and changing. Reads go through the virtual readProperty and openChild, so the shared
// getByName returns pending values and updatable children when it runs on an update access.
// Changes pass from replaceByName, which checks them, into a pending map, and reach the store only
// with commitChanges.
template <class... Interfaces> Any NodeAccessBase<Interfaces...>::getByName(const OUString& aName) {
    const std::string name = aName.toUtf8();
    m_pContext->enter("ConfigurationAccess.getByName", nodePathText(m_aPath) + " " + name);
    switch (m_pStore->elementKind(m_aPath, name)) {
    case ConfigurationStore::ElementKind::Property:
        return readProperty(name);
    case ConfigurationStore::ElementKind::Group: {
        NodePath child = m_aPath;
        child.push_back(name);
        return Any(openChild(std::move(child)));
    }
    case ConfigurationStore::ElementKind::None:
        break;
    }
    throw NoSuchElementException(
        OUString::fromUtf8("no element '" + name + "' in " + nodePathText(m_aPath)));
}

template <class... Interfaces> Sequence<OUString> NodeAccessBase<Interfaces...>::getElementNames() {
    m_pContext->enter("ConfigurationAccess.getElementNames", nodePathText(m_aPath));
    return m_pStore->elementNames(m_aPath);
}

// True for a child group as well as for a key, even if the key has no value yet.
template <class... Interfaces>
bool NodeAccessBase<Interfaces...>::hasByName(const OUString& aName) {
    m_pContext->enter("ConfigurationAccess.hasByName", {nodePathText(m_aPath), " ", aName});
    return m_pStore->elementKind(m_aPath, aName.toUtf8()) != ConfigurationStore::ElementKind::None;
}

template <class... Interfaces>
Any NodeAccessBase<Interfaces...>::readProperty(const std::string& name) {
    return m_pStore->value(m_aPath, name);
}

ConfigurationAccess::ConfigurationAccess(std::shared_ptr<ConfigurationStore> store, NodePath path,
                                         std::shared_ptr<HostContext> context)
    : NodeAccessBase(std::move(store), std::move(path), std::move(context)) {}

Reference<XNameAccess> ConfigurationAccess::openChild(NodePath path) {
    return new ConfigurationAccess(m_pStore, std::move(path), m_pContext);
}

ConfigurationUpdateAccess::ConfigurationUpdateAccess(std::shared_ptr<ConfigurationStore> store,
                                                     NodePath path,
                                                     std::shared_ptr<HostContext> context)
    : NodeAccessBase(std::move(store), std::move(path), std::move(context)) {}

// The child starts with an empty pending map of its own, so committing the parent does not write
// changes made through the child. The cast picks the interface through which the new object is
// handed out.
Reference<XNameAccess> ConfigurationUpdateAccess::openChild(NodePath path) {
    return static_cast<XNameReplace*>(
        new ConfigurationUpdateAccess(m_pStore, std::move(path), m_pContext));
}

Any ConfigurationUpdateAccess::readProperty(const std::string& name) {
    {
        // The lock covers just the lookup and is released before the store is asked.
        std::lock_guard<std::mutex> guard(m_aMutex);
        auto pending = m_aPending.find(name);
        if (pending != m_aPending.end())
            return pending->second;
    }
    return NodeAccessBase::readProperty(name);
}

void ConfigurationUpdateAccess::replaceByName(const OUString& aName, const Any& aElement) {
    const std::string name = aName.toUtf8();
    m_pContext->enter("ConfigurationUpdateAccess.replaceByName",
                      nodePathText(m_aPath) + " " + name);
    // Checked before anything is stored: a value that does not fit raises here, and an earlier
    // pending value of the key stays as it was.
    m_pStore->checkReplacement(m_aPath, name, aElement);
    std::lock_guard<std::mutex> guard(m_aMutex);
    // Replacing a key twice keeps only the last value: after "en-US" and then "de", the commit
    // carries "de" alone.
    m_aPending[name] = aElement;
}

void ConfigurationUpdateAccess::commitChanges() {
    m_pContext->enter("ConfigurationUpdateAccess.commitChanges", nodePathText(m_aPath));
    // Held until the map is cleared, so a replaceByName on another thread waits; otherwise its
    // change could be cleared without having been written.
    std::lock_guard<std::mutex> guard(m_aMutex);
    if (m_aPending.empty())
        return;
    m_pStore->commit(m_aPath, m_aPending);
    // Not reached when commit raises, so the changes stay pending and a later commitChanges tries
    // them again.
    m_aPending.clear();
}

bool ConfigurationUpdateAccess::hasPendingChanges() {
    m_pContext->enter("ConfigurationUpdateAccess.hasPendingChanges", nodePathText(m_aPath));
    std::lock_guard<std::mutex> guard(m_aMutex);
    return !m_aPending.empty();
}

} // namespace workbench

namespace workbench {
// The member templates are defined in this source file, so the two interface combinations in use
// are instantiated here. A further combination needs its own line, or its users will not link.
template class NodeAccessBase<vost::XNameAccess>;
template class NodeAccessBase<vost::XNameReplace, vost::XChangesBatch>;
} // namespace workbench
