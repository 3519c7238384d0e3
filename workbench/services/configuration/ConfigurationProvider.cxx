// SPDX-License-Identifier: Apache-2.0
#include "ConfigurationProvider.hxx"

#include "NodeAccess.hxx"

#include <vost/Exceptions.hxx>
#include <vost/NamedValue.hxx>
#include <vost/PropertyValue.hxx>

namespace workbench {

using namespace vost;

namespace {

// Turns a service name and loosely typed arguments into an access object for one configuration
// node. The arguments are reduced to a single path text, which is parsed and checked against the
// store before an object is made. The service name decides between a read-only and an updating
// access; both receive the provider's shared store and context, so they work on the same values
// and can outlive the provider.
[[noreturn]] void lcl_badArgument(const std::string& what) {
    throw IllegalArgumentException(OUString::fromUtf8(what), {}, 0);
}

/// Takes one named argument; gives the node path when that is what it names.
void lcl_takeNamedArgument(const OUString& name, const Any& value, OUString& path) {
    if (name.equalsAscii("nodepath")) {
        if (!value.extract(path))
            lcl_badArgument("the argument 'nodepath' must be a string");
    } else if (!name.equalsAscii("lazywrite")) {
        lcl_badArgument("unknown argument '" + name.toUtf8() + "' for a configuration access");
    }
}

// Arguments are taken in order and a later path replaces an earlier one. When none gives a path
// the text stays empty, which parseNodePath refuses, so that case ends in the same exception as a
// malformed path.
NodePath lcl_nodePathFromArguments(const Sequence<Any>& arguments) {
    OUString path;
    for (const Any& argument : arguments) {
        PropertyValue property;
        NamedValue named;
        // The named forms are tried first; what is neither of them must be a plain string.
        if (argument.extract(property))
            lcl_takeNamedArgument(property.Name, property.Value, path);
        else if (argument.extract(named))
            lcl_takeNamedArgument(named.Name, named.Value, path);
        else if (!argument.extract(path))
            lcl_badArgument("a configuration access takes a node path, as a string or as "
                            "'nodepath'");
    }
    std::optional<NodePath> nodePath = parseNodePath(path.toUtf8());
    if (!nodePath)
        lcl_badArgument("'" + path.toUtf8() + "' is not a configuration node path");
    return std::move(*nodePath);
}

/// The node the arguments name, as the journal shows it, also when they name none.
std::string lcl_describeNodePath(const Sequence<Any>& arguments) {
    // The journal entry is written before the arguments are checked, so a bad argument must not
    // raise here; the caller parses them again and raises then.
    try {
        return nodePathText(lcl_nodePathFromArguments(arguments));
    } catch (const IllegalArgumentException&) {
        return "(no node path)";
    }
}

} // namespace

ConfigurationProvider::ConfigurationProvider(std::shared_ptr<ConfigurationStore> store,
                                             std::shared_ptr<HostContext> context)
    : m_pStore(std::move(store)), m_pContext(std::move(context)) {}

// Without arguments there is no node path, so the two known service names end in
// IllegalArgumentException and an unknown one in an empty reference.
Reference<XInterface> ConfigurationProvider::createInstance(const OUString& serviceName) {
    return createInstanceWithArguments(serviceName, Sequence<Any>());
}

Reference<XInterface>
ConfigurationProvider::createInstanceWithArguments(const OUString& serviceName,
                                                   const Sequence<Any>& arguments) {
    // Entered first, so that the journal also shows requests that are refused below.
    m_pContext->enter("ConfigurationProvider.createInstanceWithArguments",
                      serviceName.toUtf8() + " " + lcl_describeNodePath(arguments),
                      serviceName.toUtf8());
    const bool readOnly = serviceName.equalsAscii(ACCESS);
    // The name is tested before the arguments: an unknown service gives an empty reference even
    // when its arguments are unusable.
    if (!readOnly && !serviceName.equalsAscii(UPDATE_ACCESS))
        return Reference<XInterface>();
    NodePath path = lcl_nodePathFromArguments(arguments);
    // Checked while the path is still whole, since it is moved into the access below.
    if (!m_pStore->hasNode(path))
        throw NoSuchElementException(
            OUString::fromUtf8("no configuration node " + nodePathText(path) + " is installed"));
    if (readOnly)
        return static_cast<XNameAccess*>(
            new ConfigurationAccess(m_pStore, std::move(path), m_pContext));
    return static_cast<XNameReplace*>(
        new ConfigurationUpdateAccess(m_pStore, std::move(path), m_pContext));
}

Sequence<OUString> ConfigurationProvider::getAvailableServiceNames() {
    m_pContext->enter("ConfigurationProvider.getAvailableServiceNames");
    return Sequence<OUString>{OUString(ACCESS), OUString(UPDATE_ACCESS)};
}

} // namespace workbench
