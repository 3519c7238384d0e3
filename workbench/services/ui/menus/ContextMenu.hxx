// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "MenuItem.hxx"

#include <vost/WeakReferenceHelper.hxx>
#include <vost/frame/XDispatch.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/util/URL.hxx>

#include <memory>
#include <string_view>
#include <vector>

namespace workbench {

class Frame;

/// A context menu as the host shows it (or one of its submenus), to be read and worked as a
/// person does. When it is shown, every command entry asks the frame for its dispatch object
/// (`queryDispatch`); an entry that gets none is disabled. An entry of the host's own commands
/// (".kiv:") takes its state from its dispatch object too, told once through
/// `addStatusListener`, so Cut and Copy follow the view's selection. Choosing an enabled entry
/// dispatches its command; a submenu entry opens its submenu instead, and is disabled when the
/// submenu has no entries. A failing component must not break the host's menu: what the frame
/// or a dispatch object raises is journaled as "ContextMenu.callFailed <url> <call>: <why>"
/// and goes no further.
///
/// The menu holds the dispatch objects counted and the frame weakly; once the window is
/// closed (the frame gone or showing no view), choosing does nothing.
class ContextMenu {
public:
    ContextMenu(std::shared_ptr<HostContext> context, const vost::Reference<Frame>& xFrame,
                const MenuItems& rItems);
    ContextMenu(ContextMenu&&) noexcept;
    ContextMenu& operator=(ContextMenu&&) noexcept;
    ~ContextMenu();

    std::size_t size() const { return m_aEntries.size(); }
    /// The entry at `nIndex` (std::out_of_range past the end).
    const MenuItem& item(std::size_t nIndex) const { return m_aEntries.at(nIndex).item; }
    bool isEnabled(std::size_t nIndex) const;
    /// The submenu a submenu entry opens; nullptr for any other entry and while disabled.
    ContextMenu* openSubmenu(std::size_t nIndex);
    /// Chooses the entry: dispatches its command through the dispatch object the frame gave.
    /// False, and nothing sent, for a disabled entry, a separator, a submenu entry, once the
    /// frame is gone, and when the dispatch object raises.
    bool choose(std::size_t nIndex);

private:
    struct Entry {
        MenuItem item;
        vost::URL aURL;
        vost::Reference<vost::XDispatch> xDispatch;
        /// The state its dispatch object told when the menu was shown.
        bool bEnabled = true;
        std::unique_ptr<ContextMenu> pSubmenu;
    };
    Entry bind(const MenuItem& rItem, const vost::Reference<Frame>& xFrame);
    bool showsDocument() const;
    /// Runs a call into the frame or a dispatch object; false when it raised a host exception.
    template <class Call>
    bool callOut(const Entry& rEntry, std::string_view what, const Call& call);

    std::shared_ptr<HostContext> m_pContext;
    /// Always a Frame: the constructor takes nothing else.
    vost::WeakReference<vost::XFrame> m_aFrame;
    std::vector<Entry> m_aEntries;
};

} // namespace workbench
