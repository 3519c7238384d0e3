// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "../../documents/frame/WindowLayout.hxx"
#include "../toolbars/Toolbar.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XLayoutManager.hxx>
#include <vost/frame/XLayoutManagerEventBroadcaster.hxx>

#include <memory>
#include <vector>

namespace workbench {

/// The layout of one window's toolbars, named by resource URL. When the window shows its
/// document (attachModule) the module's main toolbar and the add-on toolbars defined as
/// shown at start are created and shown; any other toolbar the module has is created by
/// createElement, hidden. Whoever changes a toolbar's visibility (a component, or the user
/// through the host), its listeners are told UIELEMENT_VISIBLE or UIELEMENT_INVISIBLE with the
/// resource URL; a toolbar rebuilt while shown is made anew and told visible again. When the
/// frame goes, the listeners are told `disposing` and dropped, and the toolbars closed.
///
/// Listeners are told each from a copy of the list taken when the event happened. Operations
/// "LayoutManager.<operation>". Like its window, it belongs to the host's user-interface thread
/// (ThreadAffinity), so it takes no lock. Its frame knows it only as a WindowLayout
/// (documents/frame), made for every frame once makeLayoutManagersForFrames ran.
class LayoutManager
    : public vost::WeakImplHelper3<vost::XLayoutManager, vost::XLayoutManagerEventBroadcaster,
                                   WindowLayout> {
public:
    explicit LayoutManager(std::shared_ptr<HostContext> context);

    /// The window `xFrame` shows a document of module `rModule`: its toolbars come up. Before
    /// that the window has no toolbars to create.
    void attachModule(const vost::Reference<vost::XFrame>& xFrame,
                      const vost::OUString& rModule) override;
    /// The window's document goes while the window stays: its toolbars are closed, those shown
    /// told invisible, until the next attachModule.
    void detachModule() override;
    /// The window closes.
    void dispose() override;
    /// The user shows or hides a toolbar, as through the host's View menu.
    void setVisibleAsUser(const vost::OUString& rResourceURL, bool bVisible);
    /// Rebuilds the toolbar from the module's stored configuration, if this window has it.
    void rebuildElement(const vost::OUString& rResourceURL);
    std::size_t listenerCount() const;
    /// The toolbar as a person sees it: null when the window does not have it, with whether it
    /// is shown. Not a component's call, so nothing is journaled.
    struct ShownToolbar {
        vost::Reference<Toolbar> toolbar;
        bool visible = false;
    };
    ShownToolbar shownToolbar(const vost::OUString& rResourceURL) const;
    /// Binds the controls of every toolbar again (Toolbar::rebindControls).
    void rebindToolbarControls() override;
    vost::Reference<vost::XLayoutManager> published(bool bWithoutEvents) override;

    // XLayoutManager
    vost::Reference<vost::XUIElement> getElement(const vost::OUString& aName) override;
    void createElement(const vost::OUString& aName) override;
    bool showElement(const vost::OUString& aName) override;
    bool hideElement(const vost::OUString& aName) override;
    bool isElementVisible(const vost::OUString& aName) override;

    // XLayoutManagerEventBroadcaster. A listener added after dispose is told `disposing` at
    // once and not kept.
    void addLayoutManagerEventListener(
        const vost::Reference<vost::XLayoutManagerListener>& xListener) override;
    void removeLayoutManagerEventListener(
        const vost::Reference<vost::XLayoutManagerListener>& xListener) override;

private:
    struct Element {
        vost::OUString resourceURL;
        vost::Reference<Toolbar> toolbar;
        bool visible = false;
    };
    using Listeners = std::vector<vost::Reference<vost::XLayoutManagerListener>>;

    /// Creates the toolbar if the module has it and this window does not yet.
    void ensureCreated(const vost::OUString& rResourceURL);
    /// Takes the elements and the module; the module's store forgets the window.
    std::vector<Element> takeElements();
    Element* find(const vost::OUString& rResourceURL);
    const Element* find(const vost::OUString& rResourceURL) const;
    /// Whether the element exists; listeners hear of a change only.
    bool changeVisibility(const vost::OUString& rResourceURL, bool bVisible);
    void tell(const Listeners& rListeners, std::int16_t nEvent, const vost::OUString& rResourceURL);
    vost::Reference<vost::XInterface> self();

    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    vost::WeakReference<vost::XFrame> m_aFrame;
    vost::OUString m_aModule;
    std::vector<Element> m_aElements;
    Listeners m_aListeners;
    bool m_bDisposed = false;
};

class Frame;

/// The host's own layout manager of `rFrame`'s window, also when the frame's property offers a
/// reduced one; empty for a frame made without one.
vost::Reference<LayoutManager> ownLayoutManager(const Frame& rFrame);
vost::Reference<LayoutManager> ownLayoutManager(const vost::Reference<Frame>& xFrame);

/// Lets every frame of the host `rContext` get a LayoutManager of its own.
void makeLayoutManagersForFrames(HostContext& rContext);

} // namespace workbench
