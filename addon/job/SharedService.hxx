// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Mutex.hxx>
#include <vost/Reference.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>

/// The host service that `rShared` names while it lives; otherwise one created anew through
/// `xSMGR` (empty when the host has none, or there is no service manager) and kept in `rShared` for
/// the next caller.
///
/// `rShared` is process-wide and the job runs on any thread, so it is read and written only
/// under the host's global mutex. The mutex is not held while the host creates the service:
/// two first callers may then both create one, and the later one is kept.
template <class X>
vost::Reference<X>
GetOrCreateSharedService(vost::WeakReference<X>& rShared,
                         const vost::Reference<vost::XMultiServiceFactory>& xSMGR,
                         const vost::OUString& rServiceName) {
    {
        vost::MutexGuard aGuard(vost::getGlobalMutex());
        vost::Reference<X> xLive = rShared.get();
        if (xLive.is())
            return xLive;
    }
    if (!xSMGR.is())
        return vost::Reference<X>();
    vost::Reference<X> xCreated(xSMGR->createInstance(rServiceName), vost::UNO_QUERY);
    vost::MutexGuard aGuard(vost::getGlobalMutex());
    rShared = vost::WeakReference<X>(xCreated);
    return xCreated;
}
