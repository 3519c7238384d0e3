// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/container/XNameReplace.hxx>
#include <vost/util/XChangesBatch.hxx>

#include <string>

namespace testing_support {

// Opens, reads and changes configuration nodes for tests, starting from a host's service factory.
// openNode asks the factory for the provider on every call, then asks the provider for an access
// service with the node's path as the one argument. openForUpdate does this with the update
// service and queries the result for replacing by name, which commitValue uses to write a key.
// UNO_QUERY_THROW makes a missing interface raise at the query and not at a later use.
inline constexpr char PROVIDER[] = "com.qir.vost.configuration.ConfigurationProvider";
inline constexpr char ACCESS[] = "com.qir.vost.configuration.ConfigurationAccess";
inline constexpr char UPDATE_ACCESS[] = "com.qir.vost.configuration.ConfigurationUpdateAccess";
inline constexpr char OPTIONS_TOOLBAR[] = "/org.velmoraine.Office.Custom.TrevikOptions/Toolbar";
inline constexpr char OPTIONS_STRINGS[] = "/org.velmoraine.Office.Custom.TrevikOptions/Strings";
// Ends in a slash, unlike the two paths above, so a child's name can be appended to it as it is.
inline constexpr char L10N[] = "/org.velmoraine.Setup/L10N/";

inline vost::Reference<vost::XMultiServiceFactory>
configurationProvider(const vost::Reference<vost::XMultiServiceFactory>& factory) {
    return vost::Reference<vost::XMultiServiceFactory>(factory->createInstance(PROVIDER),
                                                       vost::UNO_QUERY_THROW);
}

/// An access to `path`, which is given as the plain string argument.
inline vost::Reference<vost::XNameAccess>
openNode(const vost::Reference<vost::XMultiServiceFactory>& factory, const char* service,
         const std::string& path) {
    const vost::Sequence<vost::Any> arguments{vost::Any(vost::OUString::fromUtf8(path))};
    return vost::Reference<vost::XNameAccess>(
        configurationProvider(factory)->createInstanceWithArguments(
            vost::OUString::createFromAscii(service), arguments),
        vost::UNO_QUERY_THROW);
}

inline vost::Reference<vost::XNameReplace>
openForUpdate(const vost::Reference<vost::XMultiServiceFactory>& factory, const std::string& path) {
    return vost::Reference<vost::XNameReplace>(openNode(factory, UPDATE_ACCESS, path),
                                               vost::UNO_QUERY_THROW);
}

/// Replaces one key and commits it, as a user's change.
inline void commitValue(const vost::Reference<vost::XMultiServiceFactory>& factory,
                        const std::string& path, const char* name, const vost::Any& value) {
    vost::Reference<vost::XNameReplace> access = openForUpdate(factory, path);
    access->replaceByName(vost::OUString::createFromAscii(name), value);
    // The batch is queried from the very access that took the replacement, since commitChanges
    // applies to the changes pending on that object.
    vost::Reference<vost::XChangesBatch>(access, vost::UNO_QUERY_THROW)->commitChanges();
}

/// The string under `name`, "<none>" when the Any holds no string.
inline std::string readString(const vost::Reference<vost::XNameAccess>& access, const char* name) {
    vost::OUString value;
    // An empty string still extracts and comes back as "", so it stays distinct from a value that
    // is void or of another type.
    if (!(access->getByName(vost::OUString::createFromAscii(name)) >>= value))
        return "<none>";
    return value.toUtf8();
}

} // namespace testing_support
