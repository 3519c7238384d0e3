// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/XEventListener.hxx>
#include <vost/frame/XFrame.hxx>

/// Watches one window for the registry and removes the window's item when the window is
/// disposed. The window holds the only reference to it.
class ListenerItemEventListener : public vost::WeakImplHelper1<vost::XEventListener> {
public:
    explicit ListenerItemEventListener(const vost::Reference<vost::XFrame>& xFrame);
    ~ListenerItemEventListener() override;

    /// Removes the item of the watched window (the event's source is not consulted).
    void disposing(const vost::EventObject& aEvent) override;

private:
    vost::Reference<vost::XFrame> mxFrame;
};
