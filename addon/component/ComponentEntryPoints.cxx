// SPDX-License-Identifier: Apache-2.0
// The four functions through which the host finds out what the library offers and obtains
// its factories. None keeps state between calls, so the host may call them on any thread.
#include "ImplementationTable.hxx"
#include "VersionInfo.hxx"
#include "WriteInfo.hxx"

#include <vost/ComponentEntryPoints.hxx>
#include <vost/Exceptions.hxx>

using namespace vost;

extern "C" {

void component_getImplementationEnvironment(const char** ppEnvTypeName, void** /*ppEnv*/) {
    *ppEnvTypeName = BINDING_ENVIRONMENT_NAME;
}

bool component_writeInfo(void* /*pServiceManager*/, void* pRegistryKey) {
    if (!pRegistryKey)
        return false;
    const Reference<XRegistryKey> xRegistryKey(static_cast<XInterface*>(pRegistryKey), UNO_QUERY);
    if (!xRegistryKey.is())
        return false; // nothing to write into; calling through it would crash the host
    try {
        for (const ComponentImplementation& rImplementation : IMPLEMENTATIONS)
            writeInfo(xRegistryKey, rImplementation.pImplementationName,
                      rImplementation.pServiceName);
    } catch (const InvalidRegistryException&) {
        // The keys written before stay: the host reads what it got.
        return false;
    }
    return true;
}

void* component_getFactory(const char* pImplName, void* pServiceManager, void* /*pRegistryKey*/) {
    if (!pServiceManager || !pImplName)
        return nullptr;
    const Reference<XMultiServiceFactory> xSMGR(static_cast<XInterface*>(pServiceManager),
                                                UNO_QUERY);
    const OUString sImplName = OUString::createFromAscii(pImplName);
    Reference<XSingleServiceFactory> xFactory;
    for (const ComponentImplementation& rImplementation : IMPLEMENTATIONS) {
        if (!sImplName.equalsAscii(rImplementation.pImplementationName))
            continue;
        const Sequence<OUString> aServiceNames{
            OUString::createFromAscii(rImplementation.pFactoryServiceName)};
        xFactory = createSingleFactory(xSMGR, sImplName, rImplementation.pCreate, aServiceNames);
        break;
    }
    if (!xFactory.is())
        return nullptr;
    xFactory->acquire(); // the caller's reference
    return xFactory.get();
}

const VersionInfo* GetVersionInfo() { return &g_aVersionInfo; }
}
