// SPDX-License-Identifier: Apache-2.0
#include "RegistryKey.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

using namespace vost;

// Gives components handles on registry keys. A handle holds a path and the shared ServiceRegistry,
// not a pointer to a node, so it stays usable when the registry replaces its tree on saving. The
// public operations report to the context first and then ask the registry; createKey and openKey
// turn their argument into a full, checked path with below before the registry sees it.
RegistryKey::RegistryKey(std::shared_ptr<ServiceRegistry> registry, RegistryKeyPath path)
    : m_pRegistry(std::move(registry)), m_aPath(std::move(path)) {}

std::string RegistryKey::keyName() const {
    // The root's path is empty and gives "/"; the path "a", "b" gives "/a/b".
    std::string name;
    for (const std::string& part : m_aPath)
        name += "/" + part;
    return name.empty() ? "/" : name;
}

RegistryKeyPath RegistryKey::below(const OUString& relativePath) const {
    const std::string text = relativePath.toUtf8();
    // A name the registry file cannot hold would make the whole file unreadable next time.
    if (OUString::fromUtf8(text) != relativePath)
        throw InvalidRegistryException("a key path must be whole UTF-16 text");
    RegistryKeyPath path = m_aPath;
    // "a/b" gives "a", then start = 2 and "b". Empty names are refused, and with them the paths
    // "", "/a", "a/" and "a//b".
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('/', start);
        std::string name = text.substr(start, end == std::string::npos ? end : end - start);
        if (!isValidRegistryKeyName(name))
            throw InvalidRegistryException(
                OUString::fromUtf8("'" + text + "' is not a key path: " + REGISTRY_KEY_NAME_RULE));
        path.push_back(std::move(name));
        if (end == std::string::npos)
            return path;
        start = end + 1;
    }
}

OUString RegistryKey::getKeyName() {
    m_pRegistry->context().enter("RegistryKey.getKeyName", keyName());
    return OUString::fromUtf8(keyName());
}

Reference<XRegistryKey> RegistryKey::createKey(const OUString& relativePath) {
    m_pRegistry->context().enter("RegistryKey.createKey", {keyName(), " ", relativePath});
    RegistryKeyPath path = below(relativePath);
    // Creates parents as needed and leaves an existing key alone, so creating a key twice gives a
    // second handle on the same key.
    m_pRegistry->addKey(path);
    return Reference<XRegistryKey>(new RegistryKey(m_pRegistry, std::move(path)));
}

Reference<XRegistryKey> RegistryKey::openKey(const OUString& relativePath) {
    m_pRegistry->context().enter("RegistryKey.openKey", {keyName(), " ", relativePath});
    RegistryKeyPath path = below(relativePath);
    // An absent key gives an empty reference, while a malformed path has already raised in below.
    if (!m_pRegistry->hasKey(path))
        return {};
    return Reference<XRegistryKey>(new RegistryKey(m_pRegistry, std::move(path)));
}

Sequence<OUString> RegistryKey::getKeyNames() {
    m_pRegistry->context().enter("RegistryKey.getKeyNames", keyName());
    // These are the names of the direct children, not their full paths.
    const std::vector<std::string> names = m_pRegistry->keyNames(m_aPath);
    Sequence<OUString> result(static_cast<std::int32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        result[static_cast<std::int32_t>(i)] = OUString::fromUtf8(names[i]);
    return result;
}

} // namespace workbench
