// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ToolbarControl.hxx"

#include "../ToolbarItems.hxx"

#include <cstddef>
#include <vector>

namespace workbench {

/// The controls of one toolbar, one per item that has one, in the order of the items. The
/// toolbar owns this and rebuilds it whenever its items change; the controls are bound through
/// the toolbar's frame, and unbound before they go (here, or when this goes).
class ToolbarControls {
public:
    /// `resourceUrl` names the toolbar in what the host journals of its items.
    ToolbarControls(std::shared_ptr<HostContext> context, vost::OUString resourceUrl);
    ~ToolbarControls();
    ToolbarControls(const ToolbarControls&) = delete;
    ToolbarControls& operator=(const ToolbarControls&) = delete;

    /// Unbinds the controls there are, then makes one for each item record and binds it
    /// through `xFrame`, in the order of the items.
    void rebuild(const ToolbarItems& items, const vost::Reference<vost::XDispatchProvider>& xFrame);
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
    std::shared_ptr<HostContext> m_pContext;
    const vost::OUString m_aResourceUrl;
    std::vector<vost::Reference<ToolbarControl>> m_aControls;
};

} // namespace workbench
