#include "ListenerItemEventListener.hxx"

#include "ListenerItem.hxx"

#include <utility>

using namespace vost;

ListenerItemEventListener::ListenerItemEventListener(const Reference<XFrame>& xFrame)
    : mxFrame(xFrame) {}

ListenerItemEventListener::~ListenerItemEventListener() = default;

void ListenerItemEventListener::disposing(const EventObject&) {
    const AllListeners::iterator pItem = FindListenerItem(mxFrame);
    if (pItem == aListeners.end())
        return;
    // The item's last references are released only after it has left the list: the
    // destructors of its dispatch objects and listeners may call the registry again.
    const ListenerItem aDisposed = std::move(*pItem);
    aListeners.erase(pItem);
}
