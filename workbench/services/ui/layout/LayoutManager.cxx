// SPDX-License-Identifier: Apache-2.0
#include "LayoutManager.hxx"
#include "../toolbars/ModuleToolbarStore.hxx"

#include "../../documents/frame/Frame.hxx"
#include "../ListenerRegistration.hxx"
#include "LayoutManagerWithoutEvents.hxx"

#include <vost/Exceptions.hxx>
#include <vost/frame/LayoutManagerEvents.hxx>

#include <algorithm>
#include <utility>

namespace workbench {

using namespace vost;

// Keeps the toolbars of one window with their visibility and tells listeners when that changes.
// Toolbars are added only by ensureCreated, from the items the module's store has, and the visible
// flag changes only in changeVisibility, where the component calls and the user's calls meet.
// Creating, closing or rebuilding toolbars and telling listeners can lead back into this object,
// so the methods copy or swap out what they need before such calls. attachModule has to come
// before any creation, because ensureCreated does nothing while the module is empty; detachModule
// returns to that state and dispose makes it final.
LayoutManager::LayoutManager(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()) {}

// Module and frame are set before the loop because ensureCreated refuses to work without a module
// and hands the frame to each new toolbar. A listed toolbar without stored items is skipped:
// ensureCreated adds nothing, and changeVisibility then finds nothing to show.
void LayoutManager::attachModule(const Reference<XFrame>& xFrame, const OUString& rModule) {
    const std::vector<OUString> shown =
        ModuleToolbarStore::of(*m_pContext).toolbarsShownAtStart(rModule);
    m_aFrame = xFrame;
    m_aModule = rModule;
    ModuleToolbarStore::of(*m_pContext).addWindow(rModule, Reference<XLayoutManager>(this));
    for (const OUString& rToolbar : shown) {
        ensureCreated(rToolbar);
        changeVisibility(rToolbar, true);
    }
}

// The elements leave the layout before the first toolbar closes, so whoever asks during the loop
// finds none of them. Listeners stay registered for the next attachModule. With one toolbar shown
// and one hidden, both are closed but only the shown one is told invisible.
void LayoutManager::detachModule() {
    const std::vector<Element> elements = takeElements();
    const Listeners listeners = m_aListeners;
    for (const Element& rElement : elements) {
        rElement.toolbar->close();
        if (rElement.visible)
            tell(listeners, LayoutManagerEvents::UIELEMENT_INVISIBLE, rElement.resourceURL);
    }
}

std::vector<LayoutManager::Element> LayoutManager::takeElements() {
    std::vector<Element> elements;
    elements.swap(m_aElements);
    OUString module = std::move(m_aModule);
    // ensureCreated tests for an empty module, so the member is set empty explicitly instead of
    // relying on what the move left behind.
    m_aModule = OUString();
    ModuleToolbarStore::of(*m_pContext).removeWindow(module, Reference<XLayoutManager>(this));
    return elements;
}

void LayoutManager::dispose() {
    if (m_bDisposed)
        return;
    // Set before anything is closed or told: from here on ensureCreated creates nothing, and a
    // listener added by one of the calls below is told disposing at once instead of being stored
    // in a list nobody will tell again.
    m_bDisposed = true;
    Listeners listeners;
    listeners.swap(m_aListeners);
    // Unlike detachModule, this sends no UIELEMENT_INVISIBLE for shown toolbars; the listeners
    // hear only the final disposing, after the toolbars are closed.
    for (const Element& rElement : takeElements())
        rElement.toolbar->close();
    tellDisposing(listeners, self());
}

void LayoutManager::setVisibleAsUser(const OUString& rResourceURL, bool bVisible) {
    m_pContext->note(bVisible ? HostEvent("LayoutManager.userShows")
                              : HostEvent("LayoutManager.userHides"),
                     rResourceURL.toUtf8());
    changeVisibility(rResourceURL, bVisible);
}

void LayoutManager::rebuildElement(const OUString& rResourceURL) {
    const Element* pElement = find(rResourceURL);
    if (!pElement)
        return;
    // Copies: rebuilding the toolbar binds its controls, which may change this layout.
    const Reference<Toolbar> xToolbar = pElement->toolbar;
    const bool bVisible = pElement->visible;
    const OUString module = m_aModule;
    const Listeners listeners = m_aListeners;
    if (std::optional<ToolbarItems> stored =
            ModuleToolbarStore::of(*m_pContext).storedItems(module, rResourceURL))
        xToolbar->rebuild(std::move(*stored));
    // Told directly, because changeVisibility would see an unchanged flag and stay silent.
    if (bVisible)
        tell(listeners, LayoutManagerEvents::UIELEMENT_VISIBLE, rResourceURL);
}

std::size_t LayoutManager::listenerCount() const { return m_aListeners.size(); }

void LayoutManager::rebindToolbarControls() {
    // From a copy: the controls reach out to other components, which may change the layout.
    std::vector<Reference<Toolbar>> toolbars;
    for (const Element& rElement : m_aElements)
        toolbars.push_back(rElement.toolbar);
    for (const Reference<Toolbar>& xToolbar : toolbars)
        xToolbar->rebindControls();
}

Reference<XUIElement> LayoutManager::getElement(const OUString& aName) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.getElement", aName);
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
    const Element* pElement = find(aName);
    return pElement && pElement->visible;
}

void LayoutManager::addLayoutManagerEventListener(
    const Reference<XLayoutManagerListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.addLayoutManagerEventListener");
    if (!xListener.is())
        return;
    if (m_bDisposed)
        xListener->disposing(EventObject{self()});
    else
        m_aListeners.push_back(xListener);
}

void LayoutManager::removeLayoutManagerEventListener(
    const Reference<XLayoutManagerListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "LayoutManager.removeLayoutManagerEventListener");
    eraseListener(m_aListeners, xListener);
}

void LayoutManager::ensureCreated(const OUString& rResourceURL) {
    // Does nothing after dispose, before attachModule, or when the toolbar is already there, so
    // repeated calls for one URL keep a single element.
    if (m_bDisposed || m_aModule.isEmpty() || find(rResourceURL))
        return;
    const OUString module = m_aModule;
    std::optional<ToolbarItems> items =
        ModuleToolbarStore::of(*m_pContext).storedItems(module, rResourceURL);
    if (!items)
        return;
    // A new toolbar makes its item controls, which reach out to other components: one of them
    // may close the window or create the same toolbar meanwhile.
    Reference<Toolbar> xToolbar(
        new Toolbar(m_pContext, rResourceURL, module, m_aFrame.get(), std::move(*items)));
    // Both conditions are tested again because constructing the toolbar ran foreign code. If
    // either no longer holds, the new toolbar is closed and never enters the list.
    if (!m_bDisposed && !find(rResourceURL)) {
        m_aElements.push_back(Element{rResourceURL, std::move(xToolbar), false});
        return;
    }
    xToolbar->close();
}

LayoutManager::Element* LayoutManager::find(const OUString& rResourceURL) {
    return const_cast<Element*>(std::as_const(*this).find(rResourceURL));
}

// The pointer leads into m_aElements, so it is valid only until that vector grows or is swapped
// out. Callers copy what they need from it before calling anything that can reach this layout
// again.
const LayoutManager::Element* LayoutManager::find(const OUString& rResourceURL) const {
    auto it = std::find_if(m_aElements.begin(), m_aElements.end(), [&](const Element& rElement) {
        return rElement.resourceURL == rResourceURL;
    });
    return it == m_aElements.end() ? nullptr : &*it;
}

LayoutManager::ShownToolbar LayoutManager::shownToolbar(const OUString& rResourceURL) const {
    const Element* pElement = find(rResourceURL);
    return pElement ? ShownToolbar{pElement->toolbar, pElement->visible} : ShownToolbar{};
}

// Returns whether the toolbar exists, not whether something changed: showing a toolbar that is
// already visible gives true and tells nobody, while an unknown URL gives false.
bool LayoutManager::changeVisibility(const OUString& rResourceURL, bool bVisible) {
    Element* pElement = find(rResourceURL);
    if (!pElement)
        return false;
    if (pElement->visible == bVisible)
        return true;
    // Changed before the listeners are told, so one that calls isElementVisible gets the new
    // state, and one that asks for the same state again causes no second event.
    pElement->visible = bVisible;
    // From a copy: a listener may add or remove listeners while it is told.
    const Listeners listeners = m_aListeners;
    tell(listeners,
         bVisible ? LayoutManagerEvents::UIELEMENT_VISIBLE
                  : LayoutManagerEvents::UIELEMENT_INVISIBLE,
         rResourceURL);
    return true;
}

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

// Goes through XLayoutManager to pick one base among the several interfaces, so the events carry
// the same source reference each time.
Reference<XInterface> LayoutManager::self() {
    return Reference<XInterface>(static_cast<XLayoutManager*>(this));
}

// The reduced form is a separate object that forwards to this one and holds it counted. It does
// not implement the broadcaster interface, so a component that queries for it gets none.
Reference<XLayoutManager> LayoutManager::published(bool bWithoutEvents) {
    if (bWithoutEvents)
        return new LayoutManagerWithoutEvents(Reference<LayoutManager>(this));
    return Reference<XLayoutManager>(this);
}

// The cast is needed because a frame knows its layout only as a WindowLayout. A null layout stays
// null through dynamic_cast and gives an empty reference.
Reference<LayoutManager> ownLayoutManager(const Frame& rFrame) {
    // Every layout a frame of this host has is made by makeLayoutManagersForFrames.
    return Reference<LayoutManager>(dynamic_cast<LayoutManager*>(rFrame.layout().get()));
}

Reference<LayoutManager> ownLayoutManager(const Reference<Frame>& xFrame) {
    return ownLayoutManager(*xFrame.get());
}

void makeLayoutManagersForFrames(HostContext& rContext) {
    WindowLayouts::of(rContext).make = [](const std::shared_ptr<HostContext>& context) {
        return Reference<WindowLayout>(new LayoutManager(context));
    };
}

} // namespace workbench
