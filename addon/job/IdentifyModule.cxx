// SPDX-License-Identifier: Apache-2.0
#include "IdentifyModule.hxx"

#include <vost/Exceptions.hxx>

using namespace vost;

OUString IdentifyModule(const Reference<XModuleManager>& xModuleMgr,
                        const Reference<XFrame>& xFrame) {
    OUString aModuleIdentifier;
    if (!xModuleMgr.is())
        return aModuleIdentifier;
    try {
        aModuleIdentifier = xModuleMgr->identify(Reference<XInterface>(xFrame));
    } catch (const Exception&) {
        // Told apart by the empty identifier, which no supported module has.
    }
    return aModuleIdentifier;
}
