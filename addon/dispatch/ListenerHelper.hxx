// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "AllListeners.hxx"

#include <memory>

#include <vost/frame/FeatureStateEvent.hxx>

/// The registry of dispatch objects and status listeners per window and command path. It owns
/// the list of items, `aListeners`, and is the only code that changes it. All calls come from
/// the host's user-interface thread, so nothing here locks.
class ListenerHelper {
public:
    constexpr ListenerHelper() = default;
    /// Takes the items out first, so that a destructor they run finds the registry empty.
    ~ListenerHelper();
    ListenerHelper(const ListenerHelper&) = delete;
    ListenerHelper& operator=(const ListenerHelper&) = delete;

    /// Appends `xControl` to the listeners of `aCommand` in the window's item. A window the
    /// registry does not know is left alone: the call changes nothing.
    void AddListener(const vost::Reference<vost::XFrame>& xFrame,
                     const vost::Reference<vost::XStatusListener>& xControl,
                     const vost::OUString& aCommand);
    /// Removes the first registration of `xControl` for `aCommand`; later duplicates stay.
    void RemoveListener(const vost::Reference<vost::XFrame>& xFrame,
                        const vost::Reference<vost::XStatusListener>& xControl,
                        const vost::OUString& aCommand);
    /// Sets `rEvent.Source` to the command's dispatch object, then tells every listener of the
    /// command, in registration order. The listeners told are those registered when the call
    /// began: one added while it runs is told from the next call on, and one removed while it
    /// runs is still told this once if its turn has not come yet.
    void Notify(const vost::Reference<vost::XFrame>& xFrame, const vost::OUString& aCommand,
                vost::FeatureStateEvent& rEvent);
    /// The dispatch object registered for `aCommand` in the window, or an empty reference.
    vost::Reference<vost::XDispatch> GetDispatch(const vost::Reference<vost::XFrame>& xFrame,
                                                 const vost::OUString& aCommand);
    /// Registers `xDispatch` for `aCommand`; the first call for a window creates its item and
    /// watches the window, so the item goes when the window is disposed.
    void AddDispatch(const vost::Reference<vost::XDispatch>& xDispatch,
                     const vost::Reference<vost::XFrame>& xFrame, const vost::OUString& aCommand);
    /// Drops the window's item and, with it, the add-on's last references to the window's
    /// dispatch objects and listeners. Called when the window is disposed.
    void RemoveItem(const vost::Reference<vost::XFrame>& xFrame);

    /// The items, one per known window, in the order the windows were first seen.
    const AllListeners& Listeners() const;

private:
    /// The item of `xFrame`: the one whose window is that same object, or null.
    ListenerItem* FindItem(const vost::Reference<vost::XFrame>& xFrame);

    /// Made with the first item: the standard library's hash maps cannot be made when the
    /// library is loaded, before any code runs, as the registry must be.
    std::unique_ptr<AllListeners> aListeners;
};

/// The process-wide registry. Constant-initialized, so it exists before any other static code of
/// the library can run; it is destroyed at unload with every reference it still holds.
extern ListenerHelper aListenerHelper;
