#include "ListenerItem.hxx"

#include <algorithm>

// Constant-initialized, so it exists before any other static code of the library can run; it
// is destroyed at unload with every reference it still holds.
AllListeners aListeners;

AllListeners::iterator FindListenerItem(const vost::Reference<vost::XFrame>& xFrame) {
    // Identity takes an interface query per item. The dispatch objects of a window pass the
    // very reference the item was made with, and the same interface pointer is the same
    // object. There is at most one item per window, so this first pass finds the item the
    // second would.
    const auto pSamePointer =
        std::find_if(aListeners.begin(), aListeners.end(), [&xFrame](const ListenerItem& rItem) {
            return rItem.xFrame.get() == xFrame.get();
        });
    if (pSamePointer != aListeners.end())
        return pSamePointer;
    const vost::Reference<vost::XInterface> xIdentity(xFrame, vost::UNO_QUERY);
    if (!xIdentity.is())
        return aListeners.end();
    return std::find_if(
        aListeners.begin(), aListeners.end(), [&xIdentity](const ListenerItem& rItem) {
            // The object's own XInterface, compared as pointers: its identity.
            const vost::Reference<vost::XInterface> xItemIdentity(rItem.xFrame, vost::UNO_QUERY);
            return xItemIdentity.get() == xIdentity.get();
        });
}
