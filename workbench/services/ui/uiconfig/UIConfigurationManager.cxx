// SPDX-License-Identifier: Apache-2.0
#include "UIConfigurationManager.hxx"
#include "../toolbars/ModuleToolbarStore.hxx"

#include "../ListenerRegistration.hxx"
#include "../toolbars/ToolbarRebuild.hxx"
#include "ImageManager.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>

namespace workbench {

using namespace vost;

// Carries a person's toolbar changes into the host's ModuleToolbarStore and spreads the news.
// Adding, resetting and replacing take the same path: note the operation, change the store, throw
// if the store says no, and otherwise let changed() rebuild the toolbar in the module's windows
// and call the listeners. The listener list and the disposed flag share m_aMutex, which is
// released before a listener is called.
UIConfigurationManager::UIConfigurationManager(const std::shared_ptr<HostContext>& pHost,
                                               OUString aModule)
    : m_pHost(pHost), m_aModule(std::move(aModule)), m_xImageManager(new ImageManager(pHost)) {}

UIConfigurationManager::~UIConfigurationManager() = default;

void UIConfigurationManager::addToolbar(const OUString& rResourceURL, ToolbarItems items) {
    // Held to the end of the call, so the host's context cannot go away between the change in the
    // store and the telling.
    const std::shared_ptr<HostContext> pHost = liveHost(m_pHost);
    // Noted before the store is asked, so a refused attempt is on record too.
    pHost->note("UIConfigurationManager.userAddsToolbar",
                m_aModule.toUtf8() + " " + rResourceURL.toUtf8());
    // False from the store ends the call in an exception, so a refused toolbar causes neither a
    // rebuild nor an event.
    if (!ModuleToolbarStore::of(*pHost).add(m_aModule, rResourceURL, std::move(items)))
        refuseExisting(rResourceURL);
    changed(*pHost, Change::Inserted, rResourceURL);
}

void UIConfigurationManager::resetToolbar(const OUString& rResourceURL) {
    const std::shared_ptr<HostContext> pHost = liveHost(m_pHost);
    pHost->note("UIConfigurationManager.userResetsToolbar",
                m_aModule.toUtf8() + " " + rResourceURL.toUtf8());
    if (!ModuleToolbarStore::of(*pHost).reset(m_aModule, rResourceURL))
        refuseMissing(rResourceURL);
    // Reported as a removal even where the toolbar lives on with its installed items: what went is
    // the user's version.
    changed(*pHost, Change::Removed, rResourceURL);
}

void UIConfigurationManager::replaceToolbar(const OUString& rResourceURL, ToolbarItems items) {
    const std::shared_ptr<HostContext> pHost = liveHost(m_pHost);
    pHost->note("UIConfigurationManager.userReplacesToolbar",
                m_aModule.toUtf8() + " " + rResourceURL.toUtf8());
    if (!ModuleToolbarStore::of(*pHost).store(m_aModule, rResourceURL, std::move(items)))
        refuseMissing(rResourceURL);
    changed(*pHost, Change::Replaced, rResourceURL);
}

void UIConfigurationManager::dispose() {
    Listeners listeners;
    {
        // The flag and the list change under one lock, so a listener added at the same moment is
        // either in the list taken here or finds the flag set. A second dispose finds an empty
        // list and tells nobody.
        const std::lock_guard<std::mutex> guard(m_aMutex);
        m_bDisposed = true;
        listeners.swap(m_aListeners);
    }
    tellDisposing(listeners, self());
}

// A snapshot: with other threads adding and removing, the number may be out of date once the lock
// is released.
std::size_t UIConfigurationManager::listenerCount() const {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    return m_aListeners.size();
}

// The image manager is made in the constructor and its reference is const, so each call hands out
// the same object and needs no lock.
Reference<XInterface> UIConfigurationManager::getImageManager() {
    liveHost(m_pHost)->enter("UIConfigurationManager.getImageManager", m_aModule);
    return Reference<XInterface>(static_cast<XImageManager*>(m_xImageManager.get()));
}

void UIConfigurationManager::addConfigurationListener(
    const Reference<XUIConfigurationListener>& xListener) {
    // Comes before the check for an empty listener, so a call without one still counts as an
    // operation of the host.
    liveHost(m_pHost)->enter("UIConfigurationManager.addConfigurationListener", m_aModule);
    if (xListener.is())
        addListenerUnlessDisposed(m_aMutex, m_aListeners, m_bDisposed, xListener, self());
}

void UIConfigurationManager::removeConfigurationListener(
    const Reference<XUIConfigurationListener>& xListener) {
    liveHost(m_pHost)->enter("UIConfigurationManager.removeConfigurationListener", m_aModule);
    removeListener(m_aMutex, m_aListeners, xListener);
}

void UIConfigurationManager::changed(HostContext& rHost, Change eChange,
                                     const OUString& rResourceURL) {
    // The windows first, as the host's own toolbars hear of a change before any component
    // does: a listener that puts something back into a window's toolbar finds it rebuilt.
    rebuildToolbarOfModule(rHost, m_aModule, rResourceURL);
    Listeners listeners;
    {
        const std::lock_guard<std::mutex> guard(m_aMutex);
        // Copied because a listener may add or remove listeners while it is told, which would
        // deadlock on m_aMutex and upset the loop if the list itself were walked under the lock.
        // One removed during the loop still hears of this change; one added during it does not.
        listeners = m_aListeners;
    }
    ui::ConfigurationEvent event;
    event.Source = self();
    event.ResourceURL = rResourceURL;
    for (const Reference<XUIConfigurationListener>& xListener : listeners) {
        // Inside the loop, so that a vost::Exception costs only the listener that raised it its
        // turn.
        try {
            switch (eChange) {
            case Change::Inserted:
                xListener->elementInserted(event);
                break;
            case Change::Removed:
                xListener->elementRemoved(event);
                break;
            case Change::Replaced:
                xListener->elementReplaced(event);
                break;
            }
        } catch (const Exception& e) {
            // One listener's failure must not keep the others from hearing of the change.
            rHost.note("UIConfigurationManager.listenerFailed", e.Message.toUtf8());
        }
    }
}

void UIConfigurationManager::refuseExisting(const OUString& rResourceURL) {
    throw IllegalArgumentException("the module \"" + m_aModule + "\" has a toolbar \"" +
                                       rResourceURL + "\" already",
                                   self(), 0);
}

void UIConfigurationManager::refuseMissing(const OUString& rResourceURL) {
    throw NoSuchElementException(
        "the module \"" + m_aModule + "\" has no toolbar \"" + rResourceURL + "\"", self());
}

// Event sources and the exceptions raised here take their pointer from this one cast, so a
// listener can compare the source it gets from a change with the one from disposing.
Reference<XInterface> UIConfigurationManager::self() {
    return Reference<XInterface>(static_cast<XUIConfiguration*>(this));
}

} // namespace workbench
