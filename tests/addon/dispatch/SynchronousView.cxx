// SPDX-License-Identifier: Apache-2.0
#include "SynchronousView.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>

using namespace vost;

namespace dispatch_test {

// Delivers selection changes to listeners in the caller's own stack, so a listener may announce
// again or unregister while it is being told. The loop runs over a copied list, so a removal from
// the member list does not upset the iteration.
void SynchronousView::announce() {
    // Plain pointers, as a host's list of callbacks may hold them; the tests give this view
    // one listener at a time.
    std::vector<XSelectionChangeListener*> aListeners;
    for (const Reference<XSelectionChangeListener>& xListener : listeners)
        aListeners.push_back(xListener.get());
    const EventObject aEvent{static_cast<XController*>(this)};
    for (XSelectionChangeListener* pListener : aListeners)
        pListener->selectionChanged(aEvent);
}

void SynchronousView::addSelectionChangeListener(
    const Reference<XSelectionChangeListener>& xListener) {
    // Stored before the raise, so after a failed call the listener is still in the list and the
    // next announce reaches it.
    listeners.push_back(xListener);
    if (bFailOnAdd)
        throw RuntimeException("the view cannot take more listeners");
}

void SynchronousView::removeSelectionChangeListener(
    const Reference<XSelectionChangeListener>& xListener) {
    const auto pFound = std::find(listeners.begin(), listeners.end(), xListener);
    if (pFound != listeners.end())
        listeners.erase(pFound);
}

void SynchronousViewFrame::dispose() {
    // Holds the frame while listeners drop their references to it.
    const Reference<XFrame> xSelf(this);
    m_aListeners.disposeAll(xSelf);
    workbench::tellDisposing(m_aFrameActionListeners.takeAll(), Reference<XInterface>(xSelf));
    if (m_xView.is())
        m_xView->dispose();
    m_xView.clear();
}

} // namespace dispatch_test
