// SPDX-License-Identifier: Apache-2.0
#include "MenuExtender.hxx"

#include <options/ConfigurationServiceNames.hxx>

#include <vost/Exceptions.hxx>
#include <vost/container/XNameAccess.hxx>

using namespace vost;

// Reads string values from one configuration node in two steps: the service manager creates the
// provider, and the provider creates an access object for the node, which is then asked for each
// name in order. The result gets its full length first, so callers can index it by entry even
// after a failure.
Sequence<OUString> MenuExtender::ReadConfigEntry(const OUString& rNode,
                                                 const Sequence<OUString>& rEntries,
                                                 Reference<XMultiServiceFactory> xSMGR) {
    Sequence<OUString> aRet(rEntries.getLength());
    // Without a service manager there is no configuration to read.
    if (!xSMGR.is())
        return aRet;
    try {
        Reference<XMultiServiceFactory> xConfigurationProvider(
            xSMGR->createInstance(configuration_services::PROVIDER), UNO_QUERY);
        if (!xConfigurationProvider.is())
            return aRet;
        const Sequence<Any> aArgs{Any(rNode)};
        Reference<XInterface> xIFace = xConfigurationProvider->createInstanceWithArguments(
            configuration_services::UPDATE_ACCESS, aArgs);
        Reference<XNameAccess> xDirectAccess(xIFace, UNO_QUERY);
        // With three names and a failure on the second, the first keeps its value and the third is
        // not asked for.
        if (xDirectAccess.is())
            for (std::int32_t i = 0; i < rEntries.getLength(); ++i)
                xDirectAccess->getByName(rEntries[i]) >>= aRet[i];
    } catch (const Exception&) {
        // What was read until the failure stays; the rest stays empty.
    }
    return aRet;
}
