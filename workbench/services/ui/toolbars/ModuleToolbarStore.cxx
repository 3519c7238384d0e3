// SPDX-License-Identifier: Apache-2.0
#include "ModuleToolbarStore.hxx"

#include "../../core/HostContext.hxx"

#include "../../documents/frame/ModuleIdentifiers.hxx"

#include <algorithm>
#include <initializer_list>

namespace workbench {

using namespace vost;

// Keeps the toolbar items of each module in two layers: a list stored for a module and toolbar
// wins, and without one the lookup falls back to the installed main toolbar or an add-on's
// definition. store, add and reset change the stored layer alone, after asking both layers whether
// the module has the toolbar. Beside this it tracks the open windows of each module by weak
// reference, in the order they opened. One mutex guards both parts, and the private helpers expect
// their caller to hold it.
ModuleToolbarStore& ModuleToolbarStore::of(HostContext& rContext) {
    return rContext.areas.of<ModuleToolbarStore>();
}

namespace {

ToolbarItems lcl_buttons(std::initializer_list<const char*> commands) {
    ToolbarItems items;
    for (const char* command : commands)
        items.push_back(commandButton(OUString::fromUtf8(command)));
    return items;
}

/// The host's installed main toolbars, before anyone changed them.
ToolbarItems lcl_installedMainToolbar(bool bDatabase) {
    if (bDatabase)
        return lcl_buttons({".kiv:DBNewForm", ".kiv:Open", ".kiv:Save", ".kiv:HelpIndex"});
    return lcl_buttons({".kiv:Open", ".kiv:Save", ".kiv:Print", ".kiv:Copy", ".kiv:Paste",
                        ".kiv:Zoom", ".kiv:HelpIndex"});
}

bool lcl_isDatabase(const OUString& rModule) {
    return rModule.equalsAscii(DATABASE_DOCUMENT_MODULE);
}

} // namespace

ModuleToolbarStore::ModuleToolbarStore()
    : m_aInstalledMainToolbar(lcl_installedMainToolbar(false)),
      m_aInstalledDatabaseToolbar(lcl_installedMainToolbar(true)) {}

// No list at all means every module, but a list that is present and empty means none, as nothing
// is found in it.
bool ToolbarDefinition::isMadeIn(const OUString& rModule) const {
    return !modules || std::find(modules->begin(), modules->end(), rModule) != modules->end();
}

OUString ModuleToolbarStore::mainToolbarOf(const OUString& rModule) {
    return toolbarResourceUrl(lcl_isDatabase(rModule) ? "toolbar" : "standardbar");
}

// Definitions keep the order they were added in. installedItems takes the first that fits, so the
// earlier of two with the same URL and module provides the items.
void ModuleToolbarStore::addAddonToolbar(ToolbarDefinition definition) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    m_aAddonToolbars.push_back(std::move(definition));
}

// The main toolbar needs no lock, being worked out from the module's name alone, and it comes
// first even when no add-on toolbar is shown.
std::vector<OUString> ModuleToolbarStore::toolbarsShownAtStart(const OUString& rModule) const {
    std::vector<OUString> toolbars{mainToolbarOf(rModule)};
    const std::lock_guard<std::mutex> guard(m_aMutex);
    for (const ToolbarDefinition& rDefinition : m_aAddonToolbars)
        if (rDefinition.visibleAtStart && rDefinition.isMadeIn(rModule))
            toolbars.push_back(rDefinition.resourceURL);
    return toolbars;
}

// The list is returned by value and copied while the lock is held, so the caller can go on using
// it while another thread stores a new one.
std::optional<ToolbarItems> ModuleToolbarStore::storedItems(const OUString& rModule,
                                                            const OUString& rResourceURL) const {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    if (auto it = m_aStored.find(Key(rModule, rResourceURL)); it != m_aStored.end())
        return it->second;
    return installedItems(rModule, rResourceURL);
}

// The test and the write share one lock, so no other thread can drop the toolbar between them. The
// first store for an installed toolbar creates its entry in m_aStored; later ones replace it.
bool ModuleToolbarStore::store(const OUString& rModule, const OUString& rResourceURL,
                               ToolbarItems items) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    if (!hasToolbar(rModule, rResourceURL))
        return false;
    m_aStored[Key(rModule, rResourceURL)] = std::move(items);
    return true;
}

// The counterpart of store: it writes only where store would refuse. An installed toolbar counts
// as present even when nothing is stored for it.
bool ModuleToolbarStore::add(const OUString& rModule, const OUString& rResourceURL,
                             ToolbarItems items) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    if (hasToolbar(rModule, rResourceURL))
        return false;
    m_aStored[Key(rModule, rResourceURL)] = std::move(items);
    return true;
}

bool ModuleToolbarStore::reset(const OUString& rModule, const OUString& rResourceURL) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    // Must be asked before the erase: a toolbar of the user's own exists only as its stored entry
    // and would no longer be found afterwards. For an installed toolbar the answer is true even if
    // there was nothing to erase.
    const bool bHad = hasToolbar(rModule, rResourceURL);
    m_aStored.erase(Key(rModule, rResourceURL));
    return bHad;
}

// Calls installedItems and not storedItems, which would lock m_aMutex a second time; a std::mutex
// must not be locked again by the thread that holds it.
bool ModuleToolbarStore::hasToolbar(const OUString& rModule, const OUString& rResourceURL) const {
    return m_aStored.contains(Key(rModule, rResourceURL)) ||
           installedItems(rModule, rResourceURL).has_value();
}

// The main toolbar is tested before the add-ons, so a definition that uses its URL does not
// replace the host's items.
std::optional<ToolbarItems> ModuleToolbarStore::installedItems(const OUString& rModule,
                                                               const OUString& rResourceURL) const {
    if (rResourceURL == mainToolbarOf(rModule))
        return lcl_isDatabase(rModule) ? m_aInstalledDatabaseToolbar : m_aInstalledMainToolbar;
    for (const ToolbarDefinition& rDefinition : m_aAddonToolbars)
        if (rDefinition.resourceURL == rResourceURL && rDefinition.isMadeIn(rModule))
            return rDefinition.items;
    return std::nullopt;
}

void ModuleToolbarStore::addWindow(const OUString& rModule,
                                   const Reference<XLayoutManager>& xLayoutManager) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    ModuleWindows& rWindows = m_aWindows[rModule];
    // A layout manager that went without leaving may have left its address to this one.
    if (const auto it = rWindows.byLayoutManager.find(xLayoutManager.get());
        it != rWindows.byLayoutManager.end())
        rWindows.byOpening.erase(it->second);
    // Numbers only go up and are not given out again, so the order of the keys is the order of
    // opening. If windows 0, 1 and 2 are open and 1 leaves, the next gets 3 and openWindows lists
    // 0, 2, 3.
    const std::uint64_t nOpening = rWindows.nNextOpening++;
    rWindows.byOpening.emplace(nOpening, xLayoutManager);
    // Assigned through the index so that a number left under the same address is overwritten;
    // emplace would keep the old one.
    rWindows.byLayoutManager[xLayoutManager.get()] = nOpening;
}

void ModuleToolbarStore::removeWindow(const OUString& rModule,
                                      const Reference<XLayoutManager>& xLayoutManager) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    // Looked up with find, because indexing would create an empty entry for a module that never
    // had a window.
    const auto it = m_aWindows.find(rModule);
    if (it == m_aWindows.end())
        return;
    ModuleWindows& rWindows = it->second;
    if (const auto pWindow = rWindows.byLayoutManager.find(xLayoutManager.get());
        pWindow != rWindows.byLayoutManager.end()) {
        // Goes first because it reads the number through pWindow, which the next erase
        // invalidates.
        rWindows.byOpening.erase(pWindow->second);
        rWindows.byLayoutManager.erase(pWindow);
    }
}

// The weak references are turned into strong ones under the lock, so the caller can work with the
// windows after it is released. A layout manager that no longer exists gives null and is skipped;
// its entry stays in the map.
std::vector<Reference<XLayoutManager>>
ModuleToolbarStore::openWindows(const OUString& rModule) const {
    std::vector<Reference<XLayoutManager>> windows;
    const std::lock_guard<std::mutex> guard(m_aMutex);
    if (auto it = m_aWindows.find(rModule); it != m_aWindows.end())
        for (const auto& rOpened : it->second.byOpening)
            if (Reference<XLayoutManager> xWindow = rOpened.second.get(); xWindow.is())
                windows.push_back(std::move(xWindow));
    return windows;
}

} // namespace workbench
