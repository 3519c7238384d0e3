#include "ListenerItem.hxx"

// Constant-initialized, so it exists before any other static code of the library can run; it
// is destroyed at unload with every reference it still holds.
AllListeners aListeners;

AllListeners::iterator FindListenerItem(const vost::Reference<vost::XFrame>& xFrame) {
    AllListeners::iterator pItem = aListeners.begin();
    while (pItem != aListeners.end() && !(pItem->xFrame == xFrame))
        ++pItem;
    return pItem;
}
