// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "../controls/ToolbarControls.hxx"
#include "ToolbarItems.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/ui/XUIElement.hxx>
#include <vost/ui/XUIElementSettings.hxx>

#include <memory>

namespace workbench {

/// A toolbar of one window: its item list, and the boolean property "Persistent" (true at
/// first). Settings applied while it is persistent are written to the module's stored
/// configuration too; otherwise only this window's toolbar changes, until it is rebuilt from
/// the stored configuration. getSettings hands out copies: a writable one (XIndexContainer)
/// that changes nothing until it is applied, or a read-only one.
///
/// It holds its frame weakly (the frame's layout manager holds the toolbar). Once its window
/// closes, it has no items and refuses new ones. Operations "Toolbar.<operation>".
///
/// It owns one control per item (ToolbarControls), bound to the item's command through the
/// frame. The toolbar, its controls and the item changes that update them belong, like a person
/// working them, to the host's user-interface thread (ThreadAffinity), so it takes no lock.
class Toolbar
    : public vost::WeakImplHelper3<vost::XUIElement, vost::XUIElementSettings, vost::XPropertySet> {
public:
    Toolbar(std::shared_ptr<HostContext> context, vost::OUString resourceURL, vost::OUString module,
            const vost::Reference<vost::XFrame>& xFrame, ToolbarItems items);

    /// The items the window shows now.
    ToolbarItems items() const;
    /// The host replaces the items with the module's stored ones (a rebuild).
    void rebuild(ToolbarItems items);
    /// The window closes: the toolbar lets go of its items.
    void close();
    /// The controls of the items, as a person sees and works them.
    const ToolbarControls& controls() const { return m_aControls; }
    /// Binds every control to its command again, keeping what it shows: the frame hands some
    /// commands to another dispatch provider now.
    void rebindControls();

    // XUIElement
    vost::OUString getResourceURL() override;
    vost::Reference<vost::XFrame> getFrame() override;

    // XUIElementSettings
    void updateSettings() override;
    vost::Reference<vost::XIndexAccess> getSettings(bool bWriteable) override;
    void setSettings(const vost::Reference<vost::XIndexAccess>& xSettings) override;

    // XPropertySet: "Persistent" (boolean); IllegalArgumentException for anything else.
    void setPropertyValue(const vost::OUString& aPropertyName, const vost::Any& aValue) override;
    vost::Any getPropertyValue(const vost::OUString& aPropertyName) override;

private:
    /// Every change of the item list, and the toolbar going away, ends here: this is where the
    /// toolbar's item controls follow the new list (ToolbarControls::update), or are let go.
    void itemsChanged();
    void replaceItems(ToolbarItems items);
    void checkPersistentName(const vost::OUString& aPropertyName);
    vost::Reference<vost::XInterface> self();
    /// The frame, through which the controls find their commands; empty once it is gone.
    vost::Reference<vost::XDispatchProvider> dispatchProvider() const;

    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    const vost::OUString m_aResourceURL;
    const vost::OUString m_aModule;
    vost::WeakReference<vost::XFrame> m_aFrame;
    ToolbarItems m_aItems;
    bool m_bPersistent = true;
    bool m_bClosed = false;
    ToolbarControls m_aControls;
};

} // namespace workbench
