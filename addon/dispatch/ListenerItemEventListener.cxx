// SPDX-License-Identifier: Apache-2.0
#include "ListenerItemEventListener.hxx"

#include "ListenerHelper.hxx"

using namespace vost;

// Ties a window's registry item to the window's life: the frame stored at construction is the key
// disposing passes on.
ListenerItemEventListener::ListenerItemEventListener(const Reference<XFrame>& xFrame)
    : mxFrame(xFrame) {}

ListenerItemEventListener::~ListenerItemEventListener() = default;

void ListenerItemEventListener::disposing(const EventObject&) {
    aListenerHelper.RemoveItem(mxFrame);
}
