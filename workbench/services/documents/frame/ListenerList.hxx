// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/EventObject.hxx>
#include <vost/Exceptions.hxx>
#include <vost/Reference.hxx>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

namespace workbench {

/// The listeners of one kind that a host object tells of its events. Callers tell them from a
/// copy (`snapshot`, `takeAll`) without holding the lock, so a listener may add, remove or
/// end anything meanwhile.
template <class Listener> class ListenerList {
public:
    using References = std::vector<vost::Reference<Listener>>;

    /// An empty reference is ignored.
    void add(const vost::Reference<Listener>& xListener) {
        if (!xListener.is())
            return;
        const std::lock_guard<std::mutex> guard(m_aMutex);
        m_aListeners.push_back(xListener);
    }
    /// Removes the first registration of `xListener`; nothing if it has none.
    void remove(const vost::Reference<Listener>& xListener) {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        auto it = std::find(m_aListeners.begin(), m_aListeners.end(), xListener);
        if (it != m_aListeners.end())
            m_aListeners.erase(it);
    }
    References snapshot() const {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        return m_aListeners;
    }
    /// Empties the list and gives what it held.
    References takeAll() {
        References taken;
        const std::lock_guard<std::mutex> guard(m_aMutex);
        taken.swap(m_aListeners);
        return taken;
    }
    std::size_t size() const {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        return m_aListeners.size();
    }

private:
    /// Guards the list: a document's listeners are reached from any thread, a frame's from one.
    mutable std::mutex m_aMutex;
    References m_aListeners;
};

/// Tells each of `rListeners` that `xSource` goes away. One that fails does not keep the others
/// from being told: the source ends regardless, and they must let go of it.
template <class Listener>
void tellDisposing(const std::vector<vost::Reference<Listener>>& rListeners,
                   const vost::Reference<vost::XInterface>& xSource) {
    const vost::EventObject event{xSource};
    for (const vost::Reference<Listener>& xListener : rListeners) {
        try {
            xListener->disposing(event);
        } catch (const vost::Exception&) {
        }
    }
}

} // namespace workbench
