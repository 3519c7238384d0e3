// SPDX-License-Identifier: Apache-2.0
#include "Toolbar.hxx"
#include "ModuleToolbarStore.hxx"

#include "../../core/container/IndexedObjects.hxx"
#include "ToolbarItemContainer.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

using namespace vost;

namespace {
// Holds the toolbar of one window: its items and the controls made for them. rebuild, setSettings
// and updateSettings all end in replaceItems, which swaps the list and has itemsChanged bring the
// controls in line. While the toolbar is persistent, setSettings also writes the list to the
// module's store, where updateSettings reads it. close empties the toolbar for good; after it
// replaceItems does nothing.
constexpr char PERSISTENT[] = "Persistent";
}

// m_aControls is built from the members, as the parameters have been moved from by then, so both
// members must be initialized before it. The first controls are made in the body, once everything
// they need exists.
Toolbar::Toolbar(std::shared_ptr<HostContext> context, OUString resourceURL, OUString module,
                 const Reference<XFrame>& xFrame, ToolbarItems items)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()),
      m_aResourceURL(std::move(resourceURL)), m_aModule(std::move(module)), m_aFrame(xFrame),
      m_aItems(std::move(items)), m_aControls(m_pContext, m_aResourceURL) {
    itemsChanged();
}

ToolbarItems Toolbar::items() const { return m_aItems; }

void Toolbar::rebuild(ToolbarItems items) { replaceItems(std::move(items)); }

// The flag is set before itemsChanged reaches out to other components, so a nested close returns
// at once and a nested rebuild cannot refill the list. itemsChanged is called directly because
// replaceItems refuses a closed toolbar.
void Toolbar::close() {
    if (m_bClosed)
        return;
    m_bClosed = true;
    m_aItems.clear();
    m_aFrame.clear();
    itemsChanged();
}

OUString Toolbar::getResourceURL() {
    m_pContext->enter(m_aOwningThread, "Toolbar.getResourceURL");
    return m_aResourceURL;
}

Reference<XFrame> Toolbar::getFrame() {
    m_pContext->enter(m_aOwningThread, "Toolbar.getFrame");
    return m_aFrame.get();
}

// When the store has no such toolbar for the module, the current items stay. Items set while the
// toolbar was not persistent were not stored from here, so this replaces them with the stored
// list.
void Toolbar::updateSettings() {
    m_pContext->enter(m_aOwningThread, "Toolbar.updateSettings", m_aResourceURL);
    if (std::optional<ToolbarItems> stored =
            ModuleToolbarStore::of(*m_pContext).storedItems(m_aModule, m_aResourceURL))
        replaceItems(std::move(*stored));
}

// Both kinds of answer are built on a copy of the list: adding or removing entries there does not
// change the toolbar until the container is handed to setSettings.
Reference<XIndexAccess> Toolbar::getSettings(bool bWriteable) {
    m_pContext->enter(m_aOwningThread, "Toolbar.getSettings",
                      bWriteable ? "writeable" : "read-only");
    ToolbarItems copy = items();
    if (bWriteable)
        return Reference<XIndexAccess>(new ToolbarItemContainer(m_pContext, std::move(copy)));
    return Reference<XIndexAccess>(
        new IndexedObjects(m_pContext, std::vector<Any>(copy.begin(), copy.end())));
}

void Toolbar::setSettings(const Reference<XIndexAccess>& xSettings) {
    m_pContext->enter(m_aOwningThread, "Toolbar.setSettings", m_aResourceURL);
    // Read before m_bClosed is tested: the settings are the caller's object, and a close that
    // happens while they are read is still noticed.
    ToolbarItems items = toolbarItemsFrom(xSettings);
    if (m_bClosed)
        throw RuntimeException("the toolbar's window is closed", self());
    // The store gets its own copy of the items, so this has to come before the list is moved into
    // replaceItems.
    if (m_bPersistent)
        ModuleToolbarStore::of(*m_pContext).store(m_aModule, m_aResourceURL, items);
    replaceItems(std::move(items));
}

// A wrong name or type raises before the flag is touched. Switching it on stores nothing by
// itself; the next setSettings does.
void Toolbar::setPropertyValue(const OUString& aPropertyName, const Any& aValue) {
    m_pContext->enter(m_aOwningThread, "Toolbar.setPropertyValue", aPropertyName);
    checkPersistentName(aPropertyName);
    bool bPersistent = false;
    if (!aValue.extract(bPersistent))
        throw IllegalArgumentException("\"Persistent\" takes a boolean", self(), 1);
    m_bPersistent = bPersistent;
}

Any Toolbar::getPropertyValue(const OUString& aPropertyName) {
    m_pContext->enter(m_aOwningThread, "Toolbar.getPropertyValue", aPropertyName);
    checkPersistentName(aPropertyName);
    return Any(m_bPersistent);
}

// Looks the dispatch provider up again and leaves the items alone.
void Toolbar::rebindControls() { m_aControls.rebind(dispatchProvider()); }

void Toolbar::itemsChanged() {
    // A copy: the controls reach out to other components, which may change the items meanwhile.
    const ToolbarItems current = m_aItems;
    m_pContext->note("Toolbar.itemsChanged",
                     m_aResourceURL.toUtf8() + " " + std::to_string(current.size()));
    // After close this passes an empty list and a null provider.
    m_aControls.update(current, dispatchProvider());
}

// Returns quietly on a closed toolbar, so a rebuild that arrives late has no effect; setSettings
// raises in that case instead.
void Toolbar::replaceItems(ToolbarItems items) {
    if (m_bClosed)
        return;
    m_aItems = std::move(items);
    itemsChanged();
}

void Toolbar::checkPersistentName(const OUString& aPropertyName) {
    if (!aPropertyName.equalsAscii(PERSISTENT))
        throw IllegalArgumentException(
            OUString::fromUtf8("a toolbar has no property \"" + aPropertyName.toUtf8() + "\""),
            self(), 0);
}

// The query gives null, without raising, when the frame is gone or offers no XDispatchProvider.
Reference<XDispatchProvider> Toolbar::dispatchProvider() const {
    return Reference<XDispatchProvider>(m_aFrame.get(), UNO_QUERY);
}

Reference<XInterface> Toolbar::self() {
    return Reference<XInterface>(static_cast<XUIElement*>(this));
}

} // namespace workbench
