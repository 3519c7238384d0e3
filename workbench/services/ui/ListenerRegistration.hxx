// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../documents/frame/ListenerList.hxx"

#include <vost/EventObject.hxx>
#include <vost/Exceptions.hxx>
#include <vost/Reference.hxx>

#include <algorithm>
#include <mutex>
#include <vector>

namespace workbench {

// How the host's broadcasters of the user interface keep their listeners: a list, guarded by
// the broadcaster's mutex where other threads reach it too, and a flag set once the
// broadcaster is disposed. They tell them `disposing` with the tellDisposing of ListenerList.hxx.

/// Keeps `xListener` (not empty) unless the broadcaster is disposed already; then the listener
/// is told `disposing` at once, without the lock, and not kept.
template <class Listener>
void addListenerUnlessDisposed(std::mutex& rMutex,
                               std::vector<vost::Reference<Listener>>& rListeners,
                               const bool& rbDisposed, const vost::Reference<Listener>& xListener,
                               const vost::Reference<vost::XInterface>& xSource) {
    {
        const std::lock_guard<std::mutex> guard(rMutex);
        if (!rbDisposed) {
            rListeners.push_back(xListener);
            return;
        }
    }
    xListener->disposing(vost::EventObject{xSource});
}

/// Drops the first registration of `xListener`; nothing if it has none. For a broadcaster that
/// needs no lock, since it belongs to the user-interface thread.
template <class Listener>
void eraseListener(std::vector<vost::Reference<Listener>>& rListeners,
                   const vost::Reference<Listener>& xListener) {
    // A listener leaves by the reference it came with: comparing pointers finds it without
    // asking each of a module's thousands of listeners for its identity.
    auto it = std::find_if(
        rListeners.begin(), rListeners.end(),
        [&](const vost::Reference<Listener>& rKept) { return rKept.get() == xListener.get(); });
    if (it == rListeners.end())
        it = std::find(rListeners.begin(), rListeners.end(), xListener);
    if (it != rListeners.end())
        rListeners.erase(it);
}

/// eraseListener, under the broadcaster's lock.
template <class Listener>
void removeListener(std::mutex& rMutex, std::vector<vost::Reference<Listener>>& rListeners,
                    const vost::Reference<Listener>& xListener) {
    const std::lock_guard<std::mutex> guard(rMutex);
    eraseListener(rListeners, xListener);
}

} // namespace workbench
