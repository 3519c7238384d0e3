// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ToolbarControl.hxx"

#include "../toolbars/ToolbarItems.hxx"

#include <cstddef>
#include <vector>

namespace workbench {

/// The controls of one toolbar, one per item that has one, in the order of the items. The
/// toolbar owns this and brings it up to date whenever its items change; the controls are bound
/// through the toolbar's frame, and unbound before they go (here, or when this goes).
///
/// A control outlives a change of the items as long as its item stays: binding registers a
/// status listener with the command's dispatch object, which then sends its first state, so
/// remaking every control at each change would bind a window's controls once per change.
class ToolbarControls {
public:
    /// `resourceUrl` names the toolbar in what the host journals of its items.
    ToolbarControls(std::shared_ptr<HostContext> context, vost::OUString resourceUrl);
    ~ToolbarControls();
    ToolbarControls(const ToolbarControls&) = delete;
    ToolbarControls& operator=(const ToolbarControls&) = delete;

    /// Follows a new list of item records. The control of an item that is still there (the same
    /// command, label and kind of control) is kept as it is, bound or not, and moves to the
    /// item's new place; the controls of items that went are unbound; then a control is made for
    /// each new item and bound through `xFrame`, in the order of the items.
    void update(const ToolbarItems& items, const vost::Reference<vost::XDispatchProvider>& xFrame);
    /// Binds every control again through `xFrame`; each keeps what it shows.
    void rebind(const vost::Reference<vost::XDispatchProvider>& xFrame);
    /// Unbinds every control and lets it go.
    void unbindAll();

    std::size_t size() const { return m_aControls.size(); }
    /// The first control bound to `commandUrl`, or null.
    ToolbarControl* find(const vost::OUString& commandUrl) const;
    /// The same, when it is a `Control`.
    template <class Control> Control* find(const vost::OUString& commandUrl) const {
        return dynamic_cast<Control*>(find(commandUrl));
    }

private:
    using Controls = std::vector<vost::Reference<ToolbarControl>>;

    /// The controls for `items`, each taken out of `rPrevious` where one there shows the same
    /// item, else new; the new ones are also added to `rMade`.
    Controls controlsFor(const ToolbarItems& items, Controls& rPrevious, Controls& rMade) const;
    /// Binds those of `aControls` that this still holds: a dispatch object told of a new
    /// listener may change this toolbar's items, and a control let go then must stay unbound.
    void bindHeld(const Controls& aControls,
                  const vost::Reference<vost::XDispatchProvider>& xFrame);
    bool holds(const vost::Reference<ToolbarControl>& xControl) const;
    static void unbindEach(const Controls& aControls);

    std::shared_ptr<HostContext> m_pContext;
    const vost::OUString m_aResourceUrl;
    Controls m_aControls;
};

} // namespace workbench
