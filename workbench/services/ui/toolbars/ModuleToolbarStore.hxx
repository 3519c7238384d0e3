// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ToolbarItems.hxx"

#include <vost/WeakReferenceHelper.hxx>
#include <vost/frame/XLayoutManager.hxx>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace workbench {

struct HostContext;

/// A toolbar an add-on installs: its items, whether windows show it when they open, and the
/// modules whose windows have it.
struct ToolbarDefinition {
    vost::OUString resourceURL;
    ToolbarItems items;
    bool visibleAtStart = false;
    /// The module identifiers of the windows the toolbar is made in; none: every module.
    std::optional<std::vector<vost::OUString>> modules;

    bool isMadeIn(const vost::OUString& rModule) const;
};

/// The stored toolbar configuration of every module: one item list per module and toolbar,
/// shared by all windows of that module. A module's main toolbar starts from the host's
/// installed list and an add-on toolbar from its definition; what a toolbar applies while it
/// is "Persistent" replaces the stored list. It also knows the layout managers of the open
/// windows of each module, so that a rebuild reaches every one of them.
///
/// The installed main toolbars are made once, when the store is: every window's toolbar
/// shares their items until it changes them, however many windows are open.
///
/// Its lock is held only while its own maps are read or changed; it never calls out.
class ModuleToolbarStore {
public:
    /// The host's store of its modules' toolbars.
    static ModuleToolbarStore& of(HostContext& rContext);

    ModuleToolbarStore();

    /// The resource URL of the main toolbar of a module's windows: "toolbar" for database
    /// documents, "standardbar" for every other module.
    static vost::OUString mainToolbarOf(const vost::OUString& rModule);

    void addAddonToolbar(ToolbarDefinition definition);
    /// The toolbars a new window of the module creates and shows at once: its main toolbar,
    /// then the add-on toolbars made in the module whose definition asks for it.
    std::vector<vost::OUString> toolbarsShownAtStart(const vost::OUString& rModule) const;
    /// The stored items of toolbar `rResourceURL` of the module; none for a toolbar that the
    /// module does not have (an add-on toolbar not made in it included).
    std::optional<ToolbarItems> storedItems(const vost::OUString& rModule,
                                            const vost::OUString& rResourceURL) const;
    /// Replaces the stored items of a toolbar the module has (storedItems gives some); false,
    /// and nothing stored, for a toolbar it does not have.
    bool store(const vost::OUString& rModule, const vost::OUString& rResourceURL,
               ToolbarItems items);
    /// Adds a toolbar of the user's own to the module; false, and nothing changed, when the
    /// module has a toolbar of that name already.
    bool add(const vost::OUString& rModule, const vost::OUString& rResourceURL, ToolbarItems items);
    /// Drops the user's items of a toolbar the module has: an installed toolbar is back to its
    /// installed items, a toolbar of the user's own is gone. False for a toolbar it does not have.
    bool reset(const vost::OUString& rModule, const vost::OUString& rResourceURL);

    /// The layout manager of a window of the module that opened; kept weakly.
    void addWindow(const vost::OUString& rModule,
                   const vost::Reference<vost::XLayoutManager>& xLayoutManager);
    /// Forgets the window, at the same cost however many windows the module has open.
    void removeWindow(const vost::OUString& rModule,
                      const vost::Reference<vost::XLayoutManager>& xLayoutManager);
    /// The layout managers of the module's open windows, in the order they opened.
    std::vector<vost::Reference<vost::XLayoutManager>>
    openWindows(const vost::OUString& rModule) const;

private:
    using Key = std::pair<vost::OUString, vost::OUString>;
    /// Under the lock.
    bool hasToolbar(const vost::OUString& rModule, const vost::OUString& rResourceURL) const;
    std::optional<ToolbarItems> installedItems(const vost::OUString& rModule,
                                               const vost::OUString& rResourceURL) const;

    /// The open windows of one module by the order they opened in, and where each one is in
    /// that order by its layout manager.
    struct ModuleWindows {
        std::uint64_t nNextOpening = 0;
        std::map<std::uint64_t, vost::WeakReference<vost::XLayoutManager>> byOpening;
        std::unordered_map<const vost::XLayoutManager*, std::uint64_t> byLayoutManager;
    };

    const ToolbarItems m_aInstalledMainToolbar;
    const ToolbarItems m_aInstalledDatabaseToolbar;
    /// Guards the maps: module configurations reach them from any thread (the job's included).
    mutable std::mutex m_aMutex;
    std::vector<ToolbarDefinition> m_aAddonToolbars;
    std::map<Key, ToolbarItems> m_aStored;
    std::map<vost::OUString, ModuleWindows> m_aWindows;
};

} // namespace workbench
