// SPDX-License-Identifier: Apache-2.0
#include "ComponentListeners.hxx"

#include "ListenerList.hxx"

#include <algorithm>

namespace workbench {

using namespace vost;

// Keeps registrations in a plain list, duplicates included: a listener added twice is told twice
// and needs two removals.
void ComponentListeners::add(const Reference<XEventListener>& xListener) {
    if (xListener.is())
        m_aListeners.push_back(xListener);
}

void ComponentListeners::remove(const Reference<XEventListener>& xListener) {
    auto it = std::find_if(m_aListeners.begin(), m_aListeners.end(),
                           [&](const Reference<XEventListener>& x) { return x == xListener; });
    if (it != m_aListeners.end())
        m_aListeners.erase(it);
}

void ComponentListeners::disposeAll(const Reference<XInterface>& xSource) {
    std::vector<Reference<XEventListener>> listeners;
    // Leaves the member empty before the first call, so a listener added meanwhile lands in the
    // new list and is not told here.
    listeners.swap(m_aListeners);
    tellDisposing(listeners, xSource);
}

} // namespace workbench
