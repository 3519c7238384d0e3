// SPDX-License-Identifier: Apache-2.0
#include "PersistentOptions.hxx"

using namespace vost;

// Never deleted: the store lives as long as the library stays loaded.
static PersistentOptions* pPersistentOptions = nullptr;

PersistentOptions* GetOrCreateOptions(const Reference<XMultiServiceFactory>& rServMgr) {
    MutexGuard aGuard(getGlobalMutex());
    if (!pPersistentOptions)
        pPersistentOptions = new PersistentOptions(rServMgr);
    return pPersistentOptions;
}
