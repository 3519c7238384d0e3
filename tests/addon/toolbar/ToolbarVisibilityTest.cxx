// SPDX-License-Identifier: Apache-2.0
// The search toolbar shown and hidden in a real window: by its toggle button, by the host, and
// what the toggle button shows; the visibility listener's life beside its window.
#include "ToolbarFixture.hxx"

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/toolbars/ToolbarRebuild.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/frame/LayoutManagerEvents.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vost;
using toolbar_test::ADDON_TOOLBAR;
using toolbar_test::BoundToolbar;
using toolbar_test::describe;
using toolbar_test::Events;
using toolbar_test::layoutOf;
using toolbar_test::RecordingStatusListener;

namespace {

class ToolbarVisibilityTest : public toolbar_test::ToolbarFixture {
protected:
    // The journal is emptied last, so the calls that binding made are not counted by a case. The
    // recorder is left as it is: it still holds the state told at registration, which the first
    // case checks.
    void SetUp() override {
        m_aToolbar = bindToolbar(textFrame("hello world"));
        m_xToggle = listen(m_aToolbar, "ToggleTrevikBar");
        context().journal.clear();
    }
    // Test members live until the fixture object is destroyed, which is after TearDown. The
    // references are therefore dropped by hand, so that the test holds no listener or toolbar when
    // the base class takes its part down.
    void TearDown() override {
        m_xToggle.clear();
        m_aToolbar = {};
        ToolbarFixture::TearDown();
    }
    // Asks the layout manager and not the button, so a case can tell a toolbar that did not change
    // from a button that was not told.
    bool searchToolbarVisible() const {
        return layoutOf(m_aToolbar.frame)->isElementVisible(ADDON_TOOLBAR);
    }

    BoundToolbar m_aToolbar;
    Reference<RecordingStatusListener> m_xToggle;
};

// Two toggles from a shown toolbar take both branches of the command: the first hides it, the
// second creates and shows it.
TEST_F(ToolbarVisibilityTest, TheToggleHidesAndShowsTheToolbarAndItsButtonFollows) {
    // The toolbar shows when the window opens.
    EXPECT_EQ(describe(m_xToggle->events()), Events{"enabled checked"});
    m_xToggle->clear();

    run(m_aToolbar, "ToggleTrevikBar");
    EXPECT_FALSE(searchToolbarVisible());
    // Once from the layout manager's event, once from the command itself.
    EXPECT_EQ(describe(m_xToggle->events()), (Events{"enabled unchecked", "enabled unchecked"}));

    // Both records start empty here, so what follows belongs to the second toggle alone.
    m_xToggle->clear();
    context().journal.clear();
    run(m_aToolbar, "ToggleTrevikBar");
    // The calls are copied out before searchToolbarVisible puts its own question to the layout
    // manager, which keeps the list to the toggle's calls.
    std::vector<std::string> aCalls;
    for (const auto& rEntry : context().journal.entries())
        if (rEntry.operation.starts_with("LayoutManager."))
            aCalls.push_back(rEntry.operation + " " + rEntry.detail);
    EXPECT_TRUE(searchToolbarVisible());
    EXPECT_EQ(describe(m_xToggle->events()), (Events{"enabled checked", "enabled checked"}));
    const std::string aToolbar = ADDON_TOOLBAR.toUtf8();
    // The order is part of the check: the toggle asks for the current state, finds the toolbar
    // hidden, and has to create the element before it can show it.
    EXPECT_EQ(aCalls, (std::vector<std::string>{"LayoutManager.isElementVisible " + aToolbar,
                                                "LayoutManager.createElement " + aToolbar,
                                                "LayoutManager.showElement " + aToolbar}));
    // The toggle is the window's, never stored.
    EXPECT_EQ(context().journal.count("ConfigurationUpdateAccess.replaceByName"), 0u);
}

// Here no command runs, so each change by the host gives one event, where a run of the toggle
// gives two.
TEST_F(ToolbarVisibilityTest, TheButtonFollowsTheToolbarWhenTheHostShowsOrHidesIt) {
    m_xToggle->clear();
    layoutOf(m_aToolbar.frame)->setVisibleAsUser(ADDON_TOOLBAR, false);
    layoutOf(m_aToolbar.frame)->setVisibleAsUser(ADDON_TOOLBAR, true);
    // A rebuild of the shown toolbar announces it shown again.
    layoutOf(m_aToolbar.frame)->rebuildElement(ADDON_TOOLBAR);
    EXPECT_EQ(describe(m_xToggle->events()),
              (Events{"enabled unchecked", "enabled checked", "enabled checked"}));
}

TEST_F(ToolbarVisibilityTest, TheStandardToolbarShownAgainGetsTheToggleButtonBack) {
    // Counts the buttons instead of answering yes or no, so a button inserted twice would show as
    // 2.
    const auto hasToggleButton = [](const Reference<XFrame>& xFrame) {
        const Events aItems = describe(toolbar_test::toolbarOf(xFrame, "standardbar")->items());
        return std::count(aItems.begin(), aItems.end(), "vnd.qir.search:ToggleTrevikBar");
    };
    EXPECT_EQ(hasToggleButton(m_aToolbar.frame), 0);
    // The user resets the module's toolbar; it comes back shown, and the button with it.
    workbench::rebuildToolbarOfModule(context(), workbench::TEXT_DOCUMENT_MODULE,
                                      toolbar_test::STANDARD_TOOLBAR);
    EXPECT_EQ(hasToggleButton(m_aToolbar.frame), 1);
    // The second rebuild starts from a toolbar that already had the button and must end with one
    // again, not two and not none.
    workbench::rebuildToolbarOfModule(context(), workbench::TEXT_DOCUMENT_MODULE,
                                      toolbar_test::STANDARD_TOOLBAR);
    EXPECT_EQ(hasToggleButton(m_aToolbar.frame), 1);

    // Where the module cannot be told, or the toolbar is hidden, it stays out.
    context().faults.arm("ModuleManager.identify", RuntimeException(OUString("unknown")));
    // The armed failure is met during this rebuild and is used up by it: the button returns at the
    // end of the case without anything being disarmed.
    workbench::rebuildToolbarOfModule(context(), workbench::TEXT_DOCUMENT_MODULE,
                                      toolbar_test::STANDARD_TOOLBAR);
    EXPECT_EQ(hasToggleButton(m_aToolbar.frame), 0);
    // Hidden first and rebuilt afterwards, so the rebuild makes a toolbar that is not shown. The
    // count stays 0 until the user shows it.
    layoutOf(m_aToolbar.frame)->setVisibleAsUser(toolbar_test::STANDARD_TOOLBAR, false);
    workbench::rebuildToolbarOfModule(context(), workbench::TEXT_DOCUMENT_MODULE,
                                      toolbar_test::STANDARD_TOOLBAR);
    EXPECT_EQ(hasToggleButton(m_aToolbar.frame), 0);
    // Shown again by the user: the button is put back.
    layoutOf(m_aToolbar.frame)->setVisibleAsUser(toolbar_test::STANDARD_TOOLBAR, true);
    EXPECT_EQ(hasToggleButton(m_aToolbar.frame), 1);
}

TEST_F(ToolbarVisibilityTest, AStoppedListenerStillPutsTheButtonBackWhileItKnowsTheFrame) {
    // A window without a toolbar dispatch, so that only the test's listener acts.
    const Reference<XFrame> xFrame = textFrame("text");
    const auto mainToolbar = [&] {
        return describe(toolbar_test::toolbarOf(xFrame, "standardbar")->items());
    };
    // Taken before the listener exists, as the item list without the button. The later checks
    // compare with it: one item more after the event, and the same list after the rebuild and
    // after disposing.
    const Events aWithout = mainToolbar();
    const toolbar_test::HeldListener aListener(xFrame, factory());
    // The control comes from the fixture's window because this frame has no toolbar bound; the
    // listener's frame is still xFrame.
    aListener.pListener->startListening(m_aToolbar.control);
    aListener.pListener->stopListening();
    // The event goes straight to the listener and not through the layout manager, so it arrives
    // although the listener has been stopped.
    aListener.tell(LayoutManagerEvents::UIELEMENT_VISIBLE, Any(toolbar_test::STANDARD_TOOLBAR));
    EXPECT_EQ(mainToolbar().size(), aWithout.size() + 1);

    // Stopped, it no longer hears the layout manager itself.
    workbench::rebuildToolbarOfModule(context(), workbench::TEXT_DOCUMENT_MODULE,
                                      toolbar_test::STANDARD_TOOLBAR);
    EXPECT_EQ(mainToolbar(), aWithout);
    // Once the layout manager is gone, it has no frame to put the button into.
    aListener.xListener->disposing(EventObject());
    aListener.tell(LayoutManagerEvents::UIELEMENT_VISIBLE, Any(toolbar_test::STANDARD_TOOLBAR));
    EXPECT_EQ(mainToolbar(), aWithout);
}

// The recorder is never cleared, so the zero covers the registration as well as the command:
// neither sends a state when there is no layout manager to ask.
TEST_F(ToolbarVisibilityTest, WithoutALayoutManagerTheToggleDoesNothing) {
    const BoundToolbar aToolbar =
        bindToolbar(textFrame("text", {workbench::FrameLayout::NoLayoutManager}));
    const Reference<RecordingStatusListener> xToggle = listen(aToolbar, "ToggleTrevikBar");
    EXPECT_NO_THROW(run(aToolbar, "ToggleTrevikBar"));
    EXPECT_EQ(xToggle->count(), 0u);
}

// The first state comes from the registration and the second from the command. The toggle gives
// one event here instead of two, and showing the toolbar as the user adds none, since this layout
// manager announces nothing.
TEST_F(ToolbarVisibilityTest, ALayoutManagerWithoutEventsOnlyHearsTheToggleItself) {
    const BoundToolbar aToolbar =
        bindToolbar(textFrame("text", {workbench::FrameLayout::LayoutManagerWithoutEvents}));
    const Reference<RecordingStatusListener> xToggle = listen(aToolbar, "ToggleTrevikBar");
    run(aToolbar, "ToggleTrevikBar");
    layoutOf(aToolbar.frame)->setVisibleAsUser(ADDON_TOOLBAR, true);
    EXPECT_EQ(describe(xToggle->events()), (Events{"enabled checked", "enabled unchecked"}));
}

TEST_F(ToolbarVisibilityTest, FailuresOfTheToggleAreDropped) {
    // visibleBefore selects the branch that reaches the failing call: hideElement is called only
    // for a shown toolbar, createElement and showElement only for a hidden one. The first two
    // operations come before that choice.
    const struct {
        const char* operation;
        bool visibleBefore;
    } cases[] = {
        {"Frame.getPropertyValue", true},     {"LayoutManager.isElementVisible", true},
        {"LayoutManager.hideElement", true},  {"LayoutManager.createElement", false},
        {"LayoutManager.showElement", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // The starting state is set before the fault is armed, and the recorder is cleared in
        // between. The fault is thus left for the toggle, and the event of this change is not
        // counted.
        layoutOf(m_aToolbar.frame)->setVisibleAsUser(ADDON_TOOLBAR, c.visibleBefore);
        m_xToggle->clear();
        context().faults.arm(c.operation, IllegalArgumentException(OUString("layout broken"),
                                                                   Reference<XInterface>(), 0));
        EXPECT_NO_THROW(run(m_aToolbar, "ToggleTrevikBar"));
        // The toggle has used up the fault by now, so this query gets an answer even in the
        // isElementVisible row. A failed toggle must leave the toolbar as it was and tell the
        // button nothing.
        EXPECT_EQ(searchToolbarVisible(), c.visibleBefore);
        EXPECT_EQ(m_xToggle->count(), 0u);
    }
}

// The toolbar is hidden before the button is told, so a button that throws cannot undo the change.
TEST_F(ToolbarVisibilityTest, AToggleButtonThatFailsWhenToldIsDroppedByTheToggle) {
    m_xToggle->setAction([] { throw RuntimeException(OUString("button gone")); });
    EXPECT_NO_THROW(run(m_aToolbar, "ToggleTrevikBar"));
    m_xToggle->setAction({});
    EXPECT_FALSE(searchToolbarVisible());
}

// Registration reads the layout manager from the frame. When that read fails the listener gets no
// state, but the registration itself does not throw.
TEST_F(ToolbarVisibilityTest, AFailingReadOfTheLayoutManagerSendsTheToggleNoFirstState) {
    context().faults.arm("Frame.getPropertyValue", RuntimeException(OUString("no layout")));
    const Reference<RecordingStatusListener> xToggle = listen(m_aToolbar, "ToggleTrevikBar");
    EXPECT_EQ(xToggle->count(), 0u);
}

// Differs from a failed read of the layout manager: once there is one, a failure to tell the
// visibility leaves addStatusListener. The call is made directly so that EXPECT_THROW covers the
// registration and nothing else.
TEST_F(ToolbarVisibilityTest, AFailingVisibilityQueryAtRegistrationPassesOn) {
    context().faults.arm("LayoutManager.isElementVisible", RuntimeException(OUString("broken")));
    const Reference<RecordingStatusListener> xToggle = new RecordingStatusListener();
    EXPECT_THROW(m_aToolbar.dispatch->addStatusListener(
                     xToggle.get(), dispatch_test::commandURL("ToggleTrevikBar")),
                 RuntimeException);
}

TEST_F(ToolbarVisibilityTest, AListenerTheLayoutManagerRefusesLeavesTheButtonToItsCommand) {
    const Reference<XFrame> xFrame = textFrame("text");
    // Armed after the frame is made and before the toolbar is bound, because making the dispatch
    // is what registers the listener.
    context().faults.arm("LayoutManager.addLayoutManagerEventListener",
                         RuntimeException(OUString("refused")));
    const BoundToolbar aToolbar = bindToolbar(xFrame);
    const Reference<RecordingStatusListener> xToggle = listen(aToolbar, "ToggleTrevikBar");
    xToggle->clear();
    EXPECT_EQ(layoutOf(xFrame)->listenerCount(), 0u);
    layoutOf(xFrame)->setVisibleAsUser(ADDON_TOOLBAR, false);
    EXPECT_EQ(xToggle->count(), 0u);
}

TEST_F(ToolbarVisibilityTest, TheDispatchUnregistersItsListenerWhenItGoes) {
    const Reference<XFrame> xFrame = textFrame("text");
    // Counts are compared with this one, so the case does not depend on how many listeners a new
    // frame already has.
    const std::size_t nBefore = layoutOf(xFrame)->listenerCount();
    Reference<XDispatch> xDispatch(new ControlDispatch(factory(), xFrame));
    EXPECT_EQ(layoutOf(xFrame)->listenerCount(), nBefore + 1);
    xDispatch.clear();
    EXPECT_EQ(layoutOf(xFrame)->listenerCount(), nBefore);
}

// The unregistering fails while the dispatch is being destroyed. An exception that left a
// destructor would end the process, so the failure has to be dropped there.
TEST_F(ToolbarVisibilityTest, AFailureToUnregisterIsDroppedAndLateEventsReachNoOne) {
    const Reference<XFrame> xFrame = textFrame("text");
    Reference<XDispatch> xDispatch(new ControlDispatch(factory(), xFrame));
    context().faults.arm("LayoutManager.removeLayoutManagerEventListener",
                         RuntimeException(OUString("refused")));
    xDispatch.clear();
    // The layout manager still holds the listener; it must not reach the dispatch.
    EXPECT_EQ(layoutOf(xFrame)->listenerCount(), 1u);
    EXPECT_NO_THROW(layoutOf(xFrame)->setVisibleAsUser(ADDON_TOOLBAR, false));
}

// The baseline is taken after the set-up and so includes the fixture's own window. Both rounds
// must return to it; a cycle of references between frame, listener and dispatch would leave the
// count higher.
TEST_F(ToolbarVisibilityTest, TheWindowAndTheDispatchMayGoInEitherOrder) {
    const std::int64_t nBefore = getLiveObjectCount();
    for (const bool bWindowFirst : {true, false}) {
        SCOPED_TRACE(bWindowFirst ? "window first" : "dispatch first");
        Reference<XFrame> xFrame = textFrame("text");
        Reference<XDispatch> xDispatch(new ControlDispatch(factory(), xFrame));
        if (bWindowFirst) {
            closeWindow(xFrame);
            xDispatch.clear();
        } else {
            xDispatch.clear();
            closeWindow(xFrame);
        }
        // The test's own reference would keep the frame alive and counted, so it goes before the
        // comparison.
        xFrame.clear();
        EXPECT_EQ(getLiveObjectCount(), nBefore);
    }
}

TEST_F(ToolbarVisibilityTest, ClosingAWindowReleasesItsToolbarDispatchAndListeners) {
    // Uses the window as a person would: a listener on each path, a typed term, a search and a
    // toggle. The recorders that listen returns are not kept, so after closing only a reference
    // left inside the program could hold them.
    const auto useAWindow = [&] {
        Reference<XFrame> xFrame = textFrame("text");
        BoundToolbar aToolbar = bindToolbar(xFrame);
        for (const std::string& rPath : toolbar_test::TOOLBAR_PATHS)
            listen(aToolbar, rPath);
        type(aToolbar, "term");
        run(aToolbar, "SearchText");
        run(aToolbar, "ToggleTrevikBar");
        aToolbar = {};
        closeWindow(xFrame);
    };
    useAWindow(); // what is made once per process, such as the options store's accesses
    // Taken after one full run, so the objects that stay for the whole process are already in the
    // baseline and only those a window leaves behind can raise the second count.
    const std::int64_t nBefore = getLiveObjectCount();
    useAWindow();
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
