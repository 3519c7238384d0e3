// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "../toolbars/ToolbarItems.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/ui/XUIConfiguration.hxx>
#include <vost/ui/XUIConfigurationManager.hxx>

#include <memory>
#include <mutex>
#include <vector>

namespace workbench {

class ImageManager;

/// The user-interface configuration of one module, shared by all its windows: its stored
/// toolbars (kept in the host's ModuleToolbarStore) and its images. What a person changes in
/// the stored toolbars is rebuilt in every open window of the module, and then told to the
/// listeners: elementInserted for a toolbar added, elementRemoved for a toolbar reset (the
/// user's items dropped), elementReplaced for new items; the event's ResourceURL names the
/// toolbar. Listeners are told without the lock, from a copy of the list taken when the change
/// happened. Operations "UIConfigurationManager.<operation>".
///
/// The host keeps its managers (ModuleUIConfigurations), so a manager links to the host only
/// weakly; when the host closes, `dispose` tells the listeners `disposing` and drops them.
class UIConfigurationManager
    : public vost::WeakImplHelper2<vost::XUIConfigurationManager, vost::XUIConfiguration> {
public:
    UIConfigurationManager(const std::shared_ptr<HostContext>& pHost, vost::OUString aModule);
    ~UIConfigurationManager() override;

    const vost::OUString& module() const { return m_aModule; }

    // What a person does to the module's toolbars, through the host's customize dialog. Each
    // raises IllegalArgumentException or NoSuchElementException naming the module and the
    // toolbar when it does not fit what the module has.
    /// Adds a toolbar of the user's own; refused for a name the module has already.
    void addToolbar(const vost::OUString& rResourceURL, ToolbarItems items);
    /// Drops the user's changes to a toolbar the module has: back to its installed items, or,
    /// for a toolbar of the user's own, gone.
    void resetToolbar(const vost::OUString& rResourceURL);
    /// Gives a toolbar the module has the items `items`.
    void replaceToolbar(const vost::OUString& rResourceURL, ToolbarItems items);

    /// The host closes: listeners are told `disposing` and dropped; one added later is told at
    /// once and not kept.
    void dispose();
    std::size_t listenerCount() const;

    // XUIConfigurationManager
    vost::Reference<vost::XInterface> getImageManager() override;

    // XUIConfiguration. An empty listener is ignored.
    void addConfigurationListener(
        const vost::Reference<vost::XUIConfigurationListener>& xListener) override;
    void removeConfigurationListener(
        const vost::Reference<vost::XUIConfigurationListener>& xListener) override;

private:
    using Listeners = std::vector<vost::Reference<vost::XUIConfigurationListener>>;
    enum class Change { Inserted, Removed, Replaced };

    /// Every open window of the module rebuilds the toolbar, then the listeners hear of it.
    void changed(HostContext& rHost, Change eChange, const vost::OUString& rResourceURL);
    [[noreturn]] void refuseExisting(const vost::OUString& rResourceURL);
    [[noreturn]] void refuseMissing(const vost::OUString& rResourceURL);
    vost::Reference<vost::XInterface> self();

    const std::weak_ptr<HostContext> m_pHost;
    const vost::OUString m_aModule;
    const vost::Reference<ImageManager> m_xImageManager;
    /// Guards the listeners: a module's configuration serves every thread, the job's included.
    mutable std::mutex m_aMutex;
    Listeners m_aListeners;
    bool m_bDisposed = false;
};

} // namespace workbench
