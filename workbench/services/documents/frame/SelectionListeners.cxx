// SPDX-License-Identifier: Apache-2.0
#include "SelectionListeners.hxx"

#include "ComponentListeners.hxx"

#include <vost/FlagScope.hxx>

#include <algorithm>

namespace workbench {

using namespace vost;

// Keeps listeners in the order they were added and tells them of selection changes in rounds.
// notifyChanged runs the rounds; a call that arrives from inside one only sets a flag, which the
// running loop reads after each round. No lock guards the list or the flags, so calls from several
// threads must not overlap.
void SelectionListeners::add(const Reference<XSelectionChangeListener>& xListener) {
    if (xListener.is())
        m_aListeners.push_back(xListener);
}

void SelectionListeners::remove(const Reference<XSelectionChangeListener>& xListener) {
    auto it =
        std::find_if(m_aListeners.begin(), m_aListeners.end(),
                     [&](const Reference<XSelectionChangeListener>& x) { return x == xListener; });
    if (it != m_aListeners.end())
        m_aListeners.erase(it);
}

int SelectionListeners::notifyChanged(const Reference<XInterface>& xSource) {
    if (m_bNotifying) {
        m_bChangedWhileNotifying = true;
        return 0;
    }
    const FlagScope notifying(m_bNotifying);
    const EventObject event{xSource};
    int nRounds = 0;
    do {
        // Cleared before the round, so that a change made during tellOnce is still seen by the
        // loop condition. A listener that changes the selection only on its first call causes two
        // rounds; one that does so on every call causes eight.
        m_bChangedWhileNotifying = false;
        tellOnce(event);
        ++nRounds;
    } while (m_bChangedWhileNotifying && nRounds < MAX_ROUNDS);
    m_bChangedWhileNotifying = false;
    return nRounds;
}

void SelectionListeners::tellOnce(const EventObject& event) {
    // A copy: listeners may add or remove listeners while they are told.
    const std::vector<Reference<XSelectionChangeListener>> listeners = m_aListeners;
    for (const Reference<XSelectionChangeListener>& xListener : listeners)
        xListener->selectionChanged(event);
}

void SelectionListeners::disposeAll(const Reference<XInterface>& xSource) {
    ComponentListeners asEventListeners;
    for (const Reference<XSelectionChangeListener>& xListener : m_aListeners)
        asEventListeners.add(xListener);
    // Emptied before anyone is told, so a listener that calls remove from its disposing works on
    // the cleared member and not on the local list.
    m_aListeners.clear();
    asEventListeners.disposeAll(xSource);
}

} // namespace workbench
