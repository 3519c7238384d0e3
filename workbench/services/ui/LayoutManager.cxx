// SPDX-License-Identifier: Apache-2.0
#include "LayoutManager.hxx"

#include "ListenerRegistration.hxx"

#include <vost/Exceptions.hxx>
#include <vost/frame/LayoutManagerEvents.hxx>

#include <algorithm>
#include <utility>

namespace workbench {

using namespace vost;

// The affinity is read through the member because the parameter has been moved from by then;
// m_pContext must stay declared before m_aOwningThread.
LayoutManager::LayoutManager(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()) {}

// The module has to be set before the toolbars are made, since ensureCreated does nothing while it
// is empty. Toolbars are created hidden and then shown, so listeners hear of each one.
void LayoutManager::attachModule(const Reference<XFrame>& xFrame, const OUString& rModule) {
    const std::vector<OUString> shown = m_pContext->toolbars.toolbarsShownAtStart(rModule);
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        m_aFrame = xFrame;
        m_aModule = rModule;
    }
    m_pContext->toolbars.addWindow(rModule, Reference<XLayoutManager>(this));
    for (const OUString& rToolbar : shown) {
        ensureCreated(rToolbar);
        changeVisibility(rToolbar, true);
    }
}

// Closes the toolbars but keeps the listeners and does not mark the object as disposed, so a
// module can be attached again. The elements are taken out first: a listener that asks about a
// toolbar on hearing it is gone no longer finds it. Toolbars that were hidden already are closed
// without an event.
void LayoutManager::detachModule() {
    const std::vector<Element> elements = takeElements();
    Listeners listeners;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        listeners = m_aListeners;
    }
    for (const Element& rElement : elements) {
        rElement.toolbar->close();
        if (rElement.visible)
            tell(listeners, LayoutManagerEvents::UIELEMENT_INVISIBLE, rElement.resourceURL);
    }
}

// Empties the list and the module in one locked step, so an ensureCreated that begins afterwards
// creates nothing. The caller owns the elements returned and has to close their toolbars.
std::vector<LayoutManager::Element> LayoutManager::takeElements() {
    std::vector<Element> elements;
    OUString module;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        elements.swap(m_aElements);
        module = std::move(m_aModule);
        // A moved-from string need not be empty, and ensureCreated tests for exactly that.
        m_aModule = OUString();
    }
    // Called even if the module is empty, as when dispose follows detachModule.
    m_pContext->toolbars.removeWindow(module, Reference<XLayoutManager>(this));
    return elements;
}

void LayoutManager::dispose() {
    Listeners listeners;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        if (m_bDisposed)
            return;
        // Set under the lock before the elements are taken. A second call returns early, so
        // listeners are told once, and an ensureCreated that is just building a toolbar sees the
        // flag and closes it instead of adding it.
        m_bDisposed = true;
        // Swapped out instead of copied, so that no listener stays registered. They hear only
        // `disposing`, with no separate event for toolbars that were visible.
        listeners.swap(m_aListeners);
    }
    for (const Element& rElement : takeElements())
        rElement.toolbar->close();
    tellDisposing(listeners, self());
}

void LayoutManager::setVisibleAsUser(const OUString& rResourceURL, bool bVisible) {
    // Noted before the change is tried, so the journal also holds requests that change nothing,
    // such as one for a toolbar that does not exist.
    m_pContext->note(bVisible ? HostEvent("LayoutManager.userShows")
                              : HostEvent("LayoutManager.userHides"),
                     rResourceURL.toUtf8());
    changeVisibility(rResourceURL, bVisible);
}

// Copies what it needs under the lock and then works without it, as rebuilding and telling
// listeners both run other components' code.
void LayoutManager::rebuildElement(const OUString& rResourceURL) {
    Reference<Toolbar> xToolbar;
    bool bVisible = false;
    OUString module;
    Listeners listeners;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        const Element* pElement = find(rResourceURL);
        if (!pElement)
            return;
        xToolbar = pElement->toolbar;
        bVisible = pElement->visible;
        module = m_aModule;
        listeners = m_aListeners;
    }
    // With no stored items the toolbar keeps those it has. The event below is sent all the same,
    // though the visibility has not changed.
    if (std::optional<ToolbarItems> stored = m_pContext->toolbars.storedItems(module, rResourceURL))
        xToolbar->rebuild(std::move(*stored));
    if (bVisible)
        tell(listeners, LayoutManagerEvents::UIELEMENT_VISIBLE, rResourceURL);
}

std::size_t LayoutManager::listenerCount() const {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    return m_aListeners.size();
}

void LayoutManager::rebindToolbarControls() {
    std::vector<Reference<Toolbar>> toolbars;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        for (const Element& rElement : m_aElements)
            toolbars.push_back(rElement.toolbar);
    }
    // Without the lock: the controls reach out to other components.
    for (const Reference<Toolbar>& xToolbar : toolbars)
        xToolbar->rebindControls();
}

Reference<XUIElement> LayoutManager::getElement(const OUString& aName) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.getElement", aName);
    // The lock covers the lookup and the copying of the reference, which then keeps the toolbar
    // alive for the caller even if it is removed from the list.
    const std::lock_guard<std::mutex> guard(m_aMutex);
    const Element* pElement = find(aName);
    return pElement ? Reference<XUIElement>(pElement->toolbar) : Reference<XUIElement>();
}

void LayoutManager::createElement(const OUString& aName) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.createElement", aName);
    ensureCreated(aName);
}

bool LayoutManager::showElement(const OUString& aName) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.showElement", aName);
    return changeVisibility(aName, true);
}

bool LayoutManager::hideElement(const OUString& aName) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.hideElement", aName);
    return changeVisibility(aName, false);
}

bool LayoutManager::isElementVisible(const OUString& aName) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.isElementVisible", aName);
    const std::lock_guard<std::mutex> guard(m_aMutex);
    const Element* pElement = find(aName);
    return pElement && pElement->visible;
}

void LayoutManager::addLayoutManagerEventListener(
    const Reference<XLayoutManagerListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.addLayoutManagerEventListener");
    // An empty reference is dropped here because the helper calls through it once this object is
    // disposed.
    if (xListener.is())
        addListenerUnlessDisposed(m_aMutex, m_aListeners, m_bDisposed, xListener, self());
}

void LayoutManager::removeLayoutManagerEventListener(
    const Reference<XLayoutManagerListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.removeLayoutManagerEventListener");
    removeListener(m_aMutex, m_aListeners, xListener);
}

// Looks twice: first to avoid needless work, then again after building, because the lock is
// released in between. Calling it for a toolbar that exists already is harmless and changes
// nothing.
void LayoutManager::ensureCreated(const OUString& rResourceURL) {
    OUString module;
    Reference<XFrame> xFrame;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        if (m_bDisposed || m_aModule.isEmpty() || find(rResourceURL))
            return;
        module = m_aModule;
        xFrame = m_aFrame.get();
    }
    std::optional<ToolbarItems> items = m_pContext->toolbars.storedItems(module, rResourceURL);
    // A toolbar without stored items is silently not created, so createElement reports no error
    // for an unknown name.
    if (!items)
        return;
    // Made without the lock held: a new toolbar makes its item controls, which reach out to
    // other components.
    Reference<Toolbar> xToolbar(
        new Toolbar(m_pContext, rResourceURL, module, xFrame, std::move(*items)));
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        if (!m_bDisposed && !find(rResourceURL)) {
            // Starts out hidden; only changeVisibility shows it, which is also what sends the
            // event.
            m_aElements.push_back(Element{rResourceURL, std::move(xToolbar), false});
            return;
        }
    }
    // The window closed, or another caller was quicker.
    xToolbar->close();
}

// The cast is sound because this overload runs only on a non-const object.
LayoutManager::Element* LayoutManager::find(const OUString& rResourceURL) {
    return const_cast<Element*>(std::as_const(*this).find(rResourceURL));
}

// Callers must hold m_aMutex and use the pointer only while they do, since adding or taking
// elements can invalidate it. ensureCreated keeps resource URLs unique, so the first match is the
// only one.
const LayoutManager::Element* LayoutManager::find(const OUString& rResourceURL) const {
    auto it = std::find_if(m_aElements.begin(), m_aElements.end(), [&](const Element& rElement) {
        return rElement.resourceURL == rResourceURL;
    });
    return it == m_aElements.end() ? nullptr : &*it;
}

// Reads the toolbar and its visibility under one lock, so the two belong together. An unknown URL
// gives a default ShownToolbar.
LayoutManager::ShownToolbar LayoutManager::shownToolbar(const OUString& rResourceURL) const {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    const Element* pElement = find(rResourceURL);
    return pElement ? ShownToolbar{pElement->toolbar, pElement->visible} : ShownToolbar{};
}

// The result says whether the toolbar exists, not whether anything changed: showing one that is
// already visible returns true but sends no event.
bool LayoutManager::changeVisibility(const OUString& rResourceURL, bool bVisible) {
    Listeners listeners;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        Element* pElement = find(rResourceURL);
        if (!pElement)
            return false;
        if (pElement->visible == bVisible)
            return true;
        pElement->visible = bVisible;
        // Listeners are called from a copy after the lock is released. The mutex is not recursive,
        // so a listener that called back into this object would otherwise block.
        listeners = m_aListeners;
    }
    tell(listeners,
         bVisible ? LayoutManagerEvents::UIELEMENT_VISIBLE
                  : LayoutManagerEvents::UIELEMENT_INVISIBLE,
         rResourceURL);
    return true;
}

// Must be called without the lock. As the list is a copy, a listener removed in the meantime may
// still get this event.
void LayoutManager::tell(const Listeners& rListeners, std::int16_t nEvent,
                         const OUString& rResourceURL) {
    const EventObject source{self()};
    const Any info(rResourceURL);
    for (const Reference<XLayoutManagerListener>& xListener : rListeners) {
        try {
            xListener->layoutEvent(source, nEvent, info);
        } catch (const Exception& e) {
            // One listener's failure must not keep the others from hearing of the change.
            m_pContext->note("LayoutManager.listenerFailed", e.Message.toUtf8());
        }
    }
}

Reference<XInterface> LayoutManager::self() {
    return Reference<XInterface>(static_cast<XLayoutManager*>(this));
}

} // namespace workbench
