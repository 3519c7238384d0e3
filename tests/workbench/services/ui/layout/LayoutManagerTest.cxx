// SPDX-License-Identifier: Apache-2.0
// A window's layout manager: which toolbars exist, showing and hiding them, who hears of it,
// and what is left once the window closes.
#include <LayoutHelpers.hxx>

#include <TestHost.hxx>
#include <ToolbarResources.hxx>

#include <services/documents/frame/ContentlessController.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>
#include <services/documents/kinds/ModuleDocument.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/frame/XLayoutManagerEventBroadcaster.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

using namespace vost;
using namespace workbench;
using namespace testing_support;
using namespace std::string_literals;

namespace {

// Goes through the frame's property set, as a component without access to the host's classes
// would. The result is empty when the property holds no layout manager, which is so for a closed
// window and for a frame made without one.
Reference<XLayoutManager> layoutManagerOf(const Reference<Frame>& xFrame) {
    Reference<XLayoutManager> xLayoutManager;
    Reference<XPropertySet>(Reference<XFrame>(xFrame), UNO_QUERY_THROW)
        ->getPropertyValue("LayoutManager")
        .extract(xLayoutManager);
    return xLayoutManager;
}

// The plain query gives an empty reference, and does not throw, when the layout manager has no
// broadcaster or there is no layout manager at all. Tests that call through the result therefore
// need an open window with events.
Reference<XLayoutManagerEventBroadcaster> broadcasterOf(const Reference<Frame>& xFrame) {
    return Reference<XLayoutManagerEventBroadcaster>(layoutManagerOf(xFrame), UNO_QUERY);
}

// The listeners of a test share this log, so its order also shows who was told first. An entry
// reads "first: invisible" followed by the toolbar's URL, or "first: disposing".
class LayoutManagerTest : public ::testing::Test {
protected:
    TestHost host;
    std::vector<std::string> log;
};

// One kind of window, how to open it, the main toolbar it must have and the one it must refuse.
// The toolbars are held by reference, so the strings have to live as long as the table.
struct ModuleCase {
    const char* kind;
    std::function<Reference<Frame>(StandInHost&)> open;
    const OUString& mainToolbar;
    const OUString& otherMainToolbar;
};

// The database window is the odd one out: its main toolbar is the one the other three refuse, and
// the other way round.
const ModuleCase MODULES[] = {
    {"text", [](StandInHost& h) { return openText(h, {"text"}).frame; }, STANDARD_BAR,
     DATABASE_BAR},
    {"spreadsheet", [](StandInHost& h) { return openSpreadsheetWindow(h.context, {}).frame; },
     STANDARD_BAR, DATABASE_BAR},
    {"drawing", [](StandInHost& h) { return openDrawingWindow(h.context, {}).frame; }, STANDARD_BAR,
     DATABASE_BAR},
    {"database", [](StandInHost& h) { return openDatabaseWindow(h.context).frame; }, DATABASE_BAR,
     STANDARD_BAR},
};

TEST_F(LayoutManagerTest, AWindowOpensWithItsModulesMainToolbarAndTheSearchToolbarShown) {
    for (const ModuleCase& c : MODULES) {
        SCOPED_TRACE(c.kind);
        const Reference<Frame> xFrame = c.open(host.host());
        const Reference<XLayoutManager> xLayoutManager = layoutManagerOf(xFrame);
        ASSERT_TRUE(xLayoutManager.is());
        // Both toolbars have to be there and visible without anyone having created or shown them,
        // and each has to know its own URL and frame.
        for (const OUString& rToolbar : {c.mainToolbar, SEARCH_TOOLBAR}) {
            const Reference<XUIElement> xToolbar = xLayoutManager->getElement(rToolbar);
            ASSERT_TRUE(xToolbar.is()) << rToolbar.toUtf8();
            EXPECT_TRUE(xLayoutManager->isElementVisible(rToolbar));
            EXPECT_TRUE(xToolbar->getResourceURL() == rToolbar);
            EXPECT_TRUE(xToolbar->getFrame() == Reference<XFrame>(xFrame));
        }
        // The other kind of main toolbar is not this module's: it cannot even be created.
        xLayoutManager->createElement(c.otherMainToolbar);
        EXPECT_FALSE(xLayoutManager->getElement(c.otherMainToolbar).is());
        // Showing a toolbar that does not exist reports false and does not throw.
        EXPECT_FALSE(xLayoutManager->showElement(c.otherMainToolbar));
        EXPECT_FALSE(xLayoutManager->getElement("private:resource/toolbar/nosuchbar").is());
        xFrame->dispose();
    }
}

// A listener registered twice and removed once hears each change once; removed again, not at
// all; and removing one that never came changes nothing for the others.
TEST_F(LayoutManagerTest, RemovingAListenerDropsOneOfItsRegistrations) {
    // The count of registrations goes 2, then 1 after the first removal, then 0 after the second.
    // So the hide is logged once and the show not at all, which leaves the single entry expected
    // at the end.
    TextWindow window = openText(host.host(), {"text"});
    const Reference<XLayoutManager> xLayoutManager = layoutManagerOf(window.frame);
    Reference<RecordingLayoutListener> twice(new RecordingLayoutListener("twice", log));
    Reference<RecordingLayoutListener> never(new RecordingLayoutListener("never", log));
    for (int n = 0; n < 2; ++n)
        broadcasterOf(window.frame)->addLayoutManagerEventListener(twice.get());
    // This listener was never added, so its removal must not use up one of the two registrations
    // of the other.
    broadcasterOf(window.frame)->removeLayoutManagerEventListener(never.get());
    broadcasterOf(window.frame)->removeLayoutManagerEventListener(twice.get());
    EXPECT_TRUE(xLayoutManager->hideElement(SEARCH_TOOLBAR));
    broadcasterOf(window.frame)->removeLayoutManagerEventListener(twice.get());
    EXPECT_TRUE(xLayoutManager->showElement(SEARCH_TOOLBAR));

    EXPECT_EQ(log, std::vector<std::string>{"twice: invisible "s + SEARCH_TOOLBAR_URL});
}

TEST_F(LayoutManagerTest, EveryListenerHearsEachVisibilityChangeInTheOrderTheyCame) {
    TextWindow window = openText(host.host(), {"text"});
    const Reference<XLayoutManager> xLayoutManager = layoutManagerOf(window.frame);
    Reference<RecordingLayoutListener> first(new RecordingLayoutListener("first", log));
    Reference<RecordingLayoutListener> second(new RecordingLayoutListener("second", log));
    broadcasterOf(window.frame)->addLayoutManagerEventListener(first.get());
    broadcasterOf(window.frame)->addLayoutManagerEventListener(second.get());

    EXPECT_TRUE(xLayoutManager->hideElement(SEARCH_TOOLBAR));
    EXPECT_FALSE(xLayoutManager->isElementVisible(SEARCH_TOOLBAR));
    // Hiding a hidden toolbar still succeeds but tells nobody: the expected log has just one pair
    // of entries for the two calls.
    EXPECT_TRUE(xLayoutManager->hideElement(SEARCH_TOOLBAR)) << "already hidden";
    // A change made as the user reaches the listeners just like one made through the interface.
    ownLayoutManager(window.frame)->setVisibleAsUser(STANDARD_BAR, false);
    ownLayoutManager(window.frame)->setVisibleAsUser(STANDARD_BAR, true);
    // From here on one listener is left, so the last show adds a single entry and the log ends at
    // 3 * 2 + 1 = 7.
    broadcasterOf(window.frame)->removeLayoutManagerEventListener(first.get());
    EXPECT_TRUE(xLayoutManager->showElement(SEARCH_TOOLBAR));

    const std::vector<std::string> expected{
        "first: invisible "s + SEARCH_TOOLBAR_URL,   "second: invisible "s + SEARCH_TOOLBAR_URL,
        "first: invisible "s + STANDARD_TOOLBAR_URL, "second: invisible "s + STANDARD_TOOLBAR_URL,
        "first: visible "s + STANDARD_TOOLBAR_URL,   "second: visible "s + STANDARD_TOOLBAR_URL,
        "second: visible "s + SEARCH_TOOLBAR_URL};
    EXPECT_EQ(log, expected);
    ASSERT_FALSE(first->sources.empty());
    // The event names the layout manager as its source. Both sides are compared as XInterface,
    // since the two references have different interface types.
    EXPECT_TRUE(first->sources[0].get() == Reference<XInterface>(xLayoutManager, UNO_QUERY));
    // Of the three hide calls, only the one made as the user is journaled under this name.
    EXPECT_EQ(host.context().journal.count("LayoutManager.userHides"), 1u);
}

TEST_F(LayoutManagerTest, AListenerChangingTheListWhileToldChangesOnlyLaterEvents) {
    TextWindow window = openText(host.host(), {"text"});
    const Reference<LayoutManager>& xLayoutManager = ownLayoutManager(window.frame);
    Reference<RecordingLayoutListener> first(new RecordingLayoutListener("first", log));
    Reference<RecordingLayoutListener> second(new RecordingLayoutListener("second", log));
    Reference<RecordingLayoutListener> third(new RecordingLayoutListener("third", log));
    bool bChanged = false;
    // Runs while the hide is being told. The toolbar already counts as hidden at that point, so
    // the state changes before the listeners hear of it.
    first->onEvent = [&] {
        // Only the first event changes the list. Without this the show would register the third
        // listener a second time.
        if (std::exchange(bChanged, true))
            return;
        // The second listener still hears the event under way, though it is removed before its
        // turn, and the third hears nothing until the next one. The hide thus reaches first and
        // second, the show first and third.
        xLayoutManager->removeLayoutManagerEventListener(second.get());
        xLayoutManager->addLayoutManagerEventListener(third.get());
        // Re-entering the layout manager from a listener must not deadlock.
        EXPECT_FALSE(xLayoutManager->isElementVisible(SEARCH_TOOLBAR));
    };
    xLayoutManager->addLayoutManagerEventListener(first.get());
    xLayoutManager->addLayoutManagerEventListener(second.get());

    xLayoutManager->hideElement(SEARCH_TOOLBAR);
    xLayoutManager->showElement(SEARCH_TOOLBAR);

    const std::vector<std::string> expected{
        "first: invisible "s + SEARCH_TOOLBAR_URL, "second: invisible "s + SEARCH_TOOLBAR_URL,
        "first: visible "s + SEARCH_TOOLBAR_URL, "third: visible "s + SEARCH_TOOLBAR_URL};
    EXPECT_EQ(log, expected);
}

TEST_F(LayoutManagerTest, AListenerThatRaisesIsJournaledAndTheOthersStillHear) {
    TextWindow window = openText(host.host(), {"text"});
    const Reference<LayoutManager>& xLayoutManager = ownLayoutManager(window.frame);
    Reference<RecordingLayoutListener> failing(new RecordingLayoutListener("failing", log));
    Reference<RecordingLayoutListener> other(new RecordingLayoutListener("other", log));
    // The recording listener writes its log entry before it calls this, so the failing listener
    // appears in the log as well.
    failing->onEvent = [] { throw RuntimeException("the listener broke"); };
    // The failing listener is registered first, so the other one is told only if the layout
    // manager carries on after the exception.
    xLayoutManager->addLayoutManagerEventListener(failing.get());
    xLayoutManager->addLayoutManagerEventListener(other.get());

    // The exception must not reach the caller, and the toolbar has to end up hidden all the same.
    EXPECT_NO_THROW(xLayoutManager->hideElement(SEARCH_TOOLBAR));
    EXPECT_FALSE(xLayoutManager->isElementVisible(SEARCH_TOOLBAR));
    EXPECT_EQ(log, (std::vector<std::string>{"failing: invisible "s + SEARCH_TOOLBAR_URL,
                                             "other: invisible "s + SEARCH_TOOLBAR_URL}));
    const std::vector<Journal::Entry> failures =
        host.context().journal.entries("LayoutManager.listenerFailed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].detail, "the listener broke");
    window.frame->dispose();
}

TEST_F(LayoutManagerTest, ClosingTheWindowTellsListenersOnceAndEndsTheLayout) {
    TextWindow window = openText(host.host(), {"text"});
    const Reference<XLayoutManager> xLayoutManager = layoutManagerOf(window.frame);
    // Taken before closing, because a closed layout manager no longer hands out its toolbars, and
    // the checks below look at what became of this one.
    const Reference<XUIElement> xToolbar = xLayoutManager->getElement(STANDARD_BAR);
    Reference<RecordingLayoutListener> listener(new RecordingLayoutListener("listener", log));
    broadcasterOf(window.frame)->addLayoutManagerEventListener(listener.get());

    window.frame->dispose();
    // Closing twice is allowed; the second call must not tell the listeners again.
    window.frame->dispose();

    EXPECT_EQ(log, std::vector<std::string>{"listener: disposing"});
    ASSERT_EQ(listener->disposedBy.size(), 1u);
    EXPECT_TRUE(listener->disposedBy[0].get() == Reference<XInterface>(xLayoutManager, UNO_QUERY));
    // The one reference left is the test's own.
    EXPECT_EQ(listener->getRefCount(), 1) << "the layout manager still holds its listener";
    // The frame lets go of its layout manager. The test's reference keeps that object alive, and
    // it still answers calls, but it has no toolbars left to give or show.
    EXPECT_FALSE(layoutManagerOf(window.frame).is());
    EXPECT_FALSE(xLayoutManager->getElement(STANDARD_BAR).is());
    EXPECT_FALSE(xLayoutManager->showElement(SEARCH_TOOLBAR));
    // A toolbar somebody still holds is emptied too: it has neither a frame nor commands.
    EXPECT_FALSE(xToolbar->getFrame().is());
    EXPECT_TRUE(commandsShown(xToolbar).empty());

    // One that comes too late hears at once that the layout is gone, and is not kept.
    Reference<RecordingLayoutListener> late(new RecordingLayoutListener("late", log));
    // Asks the layout manager itself, because the closed frame no longer leads to it.
    Reference<XLayoutManagerEventBroadcaster>(xLayoutManager, UNO_QUERY_THROW)
        ->addLayoutManagerEventListener(late.get());
    EXPECT_EQ(late->disposedBy.size(), 1u);
    // Only the test's reference again: a late listener is told and then forgotten.
    EXPECT_EQ(late->getRefCount(), 1);
}

// Covers the two lesser frames a component can meet: one whose layout manager property is empty,
// and one whose layout manager works but cannot be listened to.
TEST_F(LayoutManagerTest, WindowsCanComeWithoutALayoutManagerOrWithoutItsBroadcaster) {
    TextWindow none =
        openTextWindow(host.host().context, {}, FrameOptions{FrameLayout::NoLayoutManager});
    EXPECT_FALSE(layoutManagerOf(none.frame).is()) << "the property exists, and is empty";

    TextWindow silent = openTextWindow(host.host().context, {},
                                       FrameOptions{FrameLayout::LayoutManagerWithoutEvents});
    const Reference<XLayoutManager> xSilent = layoutManagerOf(silent.frame);
    ASSERT_TRUE(xSilent.is());
    // The layout manager is there, so the empty result comes from the query for the broadcaster.
    EXPECT_FALSE(broadcasterOf(silent.frame).is());
    EXPECT_TRUE(xSilent->getElement(SEARCH_TOOLBAR).is());
    // Toolbars are found and hidden as usual; only the events are missing.
    EXPECT_TRUE(xSilent->hideElement(SEARCH_TOOLBAR));
    EXPECT_FALSE(xSilent->isElementVisible(SEARCH_TOOLBAR));

    for (const Reference<Frame>& xFrame : {none.frame, silent.frame})
        xFrame->dispose();
}

TEST_F(LayoutManagerTest, TheFrameHasNoOtherPropertyAndNoneToSet) {
    TextWindow window = openText(host.host(), {"text"});
    const Reference<XPropertySet> xProperties(Reference<XFrame>(window.frame), UNO_QUERY_THROW);
    // The name differs from the real one in the case of a single letter, so property names are
    // matched exactly.
    EXPECT_THROW(xProperties->getPropertyValue("Layoutmanager"), IllegalArgumentException);
    // The property can be read but not set, and the next check shows that the refused call left
    // the layout manager in place.
    EXPECT_THROW(xProperties->setPropertyValue("LayoutManager", Any()), IllegalArgumentException);
    EXPECT_TRUE(layoutManagerOf(window.frame).is());
    window.frame->dispose();
}

// A toolbar that is installed but not shown at start passes through three states here: absent when
// the window opens, created but hidden on request, and visible once shown. Only the last step is
// an event for listeners.
TEST_F(LayoutManagerTest, AnAddonToolbarNotShownAtStartIsCreatedHiddenOnRequest) {
    TempDir toolbars;
    // The toolbar does not ask to be visible, so windows open without it.
    std::ofstream(toolbars.path() / "quiet.xml")
        << "<toolbar name=\"quiet\"><item command=\"vnd.qir.search:SearchLogo\"/></toolbar>";
    HostSetup setup = installedSetup(host.profileDir());
    // Replaces the installed directories and does not add to them, which is why the search toolbar
    // is missing from this host.
    setup.installedToolbarDirs = {toolbars.path()};
    StandInHost other = createStandInHost(setup);
    TextWindow window = openText(other, {"text"});
    const Reference<XLayoutManager> xLayoutManager = layoutManagerOf(window.frame);
    const OUString quiet = "private:resource/toolbar/quiet";
    Reference<RecordingLayoutListener> listener(new RecordingLayoutListener("listener", log));
    broadcasterOf(window.frame)->addLayoutManagerEventListener(listener.get());

    EXPECT_FALSE(xLayoutManager->getElement(quiet).is());
    EXPECT_FALSE(xLayoutManager->getElement(SEARCH_TOOLBAR).is()) << "not installed here";
    xLayoutManager->createElement(quiet);
    const Reference<XUIElement> xQuiet = xLayoutManager->getElement(quiet);
    ASSERT_TRUE(xQuiet.is());
    // A second request must keep the element that is there: a new one would leave holders of the
    // first with a toolbar the window no longer uses.
    xLayoutManager->createElement(quiet);
    EXPECT_TRUE(xLayoutManager->getElement(quiet) == xQuiet) << "created once";
    EXPECT_FALSE(xLayoutManager->isElementVisible(quiet));
    // Creating the toolbar, once or twice, changes nothing that can be seen, so no listener has
    // been told yet.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(xLayoutManager->showElement(quiet));
    EXPECT_EQ(log, std::vector<std::string>{"listener: visible private:resource/toolbar/quiet"});
    window.frame->dispose();
}

/// The start centre, the host's own window: no document kind of its own.
Reference<Frame> openStartCentre(StandInHost& rHost) {
    // The document carries nothing but the module's name, which is enough for the layout manager
    // to choose toolbars by.
    const Reference<ModuleDocument> xDocument(
        new ModuleDocument(rHost.context, OUString::createFromAscii(START_MODULE)));
    return showInNewFrame<ContentlessController>(rHost.context, xDocument).frame;
}

TEST_F(LayoutManagerTest, AnAddonToolbarNamingItsModulesIsMadeInTheirWindowsOnly) {
    TempDir toolbars;
    std::ofstream(toolbars.path() / "listed.xml")
        << "<toolbar name=\"listed\" visible=\"true\"\n"
           "         modules=\"com.qir.vost.text.TextDocument "
           "com.qir.vost.drawing.DrawingDocument\">"
           "<item command=\"vnd.qir.search:SearchLogo\"/></toolbar>";
    HostSetup setup = installedSetup(host.profileDir());
    setup.installedToolbarDirs = {toolbars.path()};
    StandInHost other = createStandInHost(setup);
    const OUString listed = "private:resource/toolbar/listed";
    // The toolbar lists the text and drawing modules, so it is expected in those two windows and
    // in neither of the others.
    const struct {
        const char* kind;
        std::function<Reference<Frame>(StandInHost&)> open;
        bool bMade;
    } cases[] = {
        {"text", [](StandInHost& h) { return openText(h, {"text"}).frame; }, true},
        {"drawing", [](StandInHost& h) { return openDrawingWindow(h.context, {}).frame; }, true},
        {"spreadsheet", [](StandInHost& h) { return openSpreadsheetWindow(h.context, {}).frame; },
         false},
        {"start centre", openStartCentre, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Reference<Frame> xFrame = c.open(other);
        const Reference<XLayoutManager> xLayoutManager = layoutManagerOf(xFrame);
        // The one flag answers every question about the toolbar: whether it exists, whether it is
        // visible, and whether hiding and showing it succeed.
        EXPECT_EQ(xLayoutManager->getElement(listed).is(), c.bMade);
        EXPECT_EQ(xLayoutManager->isElementVisible(listed), c.bMade) << "shown at start";
        // Asked for outside its modules, the toolbar is like one nobody installed: the call is
        // journaled and makes nothing.
        const std::size_t nCreates = other.context->journal.count("LayoutManager.createElement");
        xLayoutManager->createElement(listed);
        EXPECT_EQ(other.context->journal.count("LayoutManager.createElement"), nCreates + 1);
        EXPECT_EQ(xLayoutManager->getElement(listed).is(), c.bMade);
        // Hidden first and then shown, so both calls have something to change where the toolbar
        // exists.
        EXPECT_EQ(xLayoutManager->hideElement(listed), c.bMade);
        EXPECT_EQ(xLayoutManager->showElement(listed), c.bMade);
        EXPECT_TRUE(xLayoutManager->getElement(STANDARD_BAR).is()) << "the main toolbar as ever";
        xFrame->dispose();
    }
    // Leaving a toolbar out of a window because of its modules is normal and must not be journaled
    // as a problem.
    EXPECT_EQ(other.context->journal.count("Configuration.problem"), 0u);
}

// A rebuild reaches a module's open windows in the order they opened: closing the first, one
// in the middle and the last leaves the others in it, and a window opened later comes last,
// even where it takes the memory of one that closed.
TEST_F(LayoutManagerTest, AModulesOpenWindowsStayInTheOrderTheyOpened) {
    std::vector<TextWindow> aOpen;
    for (int n = 0; n < 8; ++n)
        aOpen.push_back(openText(host.host(), {"text"}));
    // Opened between the text windows, to show that each module keeps a list of its own.
    const DatabaseWindow aOtherModule = openDatabaseWindow(host.host().context);
    // The indexes apply to the list as it shrinks. Of windows 0 to 7 this closes 7, then 3, then
    // 0, which leaves 1, 2, 4, 5, 6; the three later ones follow, so eight are open again.
    for (const std::size_t nClosed : {7u, 3u, 0u}) {
        aOpen[nClosed].frame->dispose();
        aOpen.erase(aOpen.begin() + static_cast<std::ptrdiff_t>(nClosed));
    }
    for (int n = 0; n < 3; ++n)
        aOpen.push_back(openText(host.host(), {"later"}));

    // The vector was changed in step with the windows, so reading it from front to back gives the
    // order they opened in.
    std::vector<Reference<XLayoutManager>> aExpected;
    for (const TextWindow& rWindow : aOpen)
        aExpected.push_back(layoutManagerOf(rWindow.frame));
    EXPECT_EQ(workbench::ModuleToolbarStore::of(host.context()).openWindows(TEXT_DOCUMENT_MODULE),
              aExpected);
    EXPECT_EQ(
        workbench::ModuleToolbarStore::of(host.context()).openWindows(DATABASE_DOCUMENT_MODULE),
        std::vector<Reference<XLayoutManager>>{layoutManagerOf(aOtherModule.frame)});
    // Once these are closed the module's list has to be empty, with no entry left for a window
    // that is gone.
    for (const TextWindow& rWindow : aOpen)
        rWindow.frame->dispose();
    aOtherModule.frame->dispose();
    EXPECT_TRUE(workbench::ModuleToolbarStore::of(host.context())
                    .openWindows(TEXT_DOCUMENT_MODULE)
                    .empty());
}

TEST_F(LayoutManagerTest, ClosingWindowsFreesTheirLayoutsToolbarsAndListeners) {
    // Taken before the windows open. Everything made for them has to be gone again at the end, so
    // the two counts must match exactly.
    const std::int64_t nBefore = getLiveObjectCount();
    {
        TextWindow text = openText(host.host(), {"text"});
        DatabaseWindow database = openDatabaseWindow(host.host().context);
        for (const Reference<Frame>& xFrame : {text.frame, database.frame}) {
            // The test's reference ends with each pass of the loop. From then on the layout
            // manager is what keeps the listener, so closing the window has to release it.
            Reference<RecordingLayoutListener> listener(
                new RecordingLayoutListener("listener", log));
            broadcasterOf(xFrame)->addLayoutManagerEventListener(listener.get());
            const Reference<XUIElementSettings> xSettings(
                layoutManagerOf(xFrame)->getElement(SEARCH_TOOLBAR), UNO_QUERY_THROW);
            // Writes the toolbar's own settings back, so what a toolbar makes or drops when its
            // settings are set is part of the count as well.
            xSettings->setSettings(xSettings->getSettings(true));
        }
        // One window closes with its search toolbar hidden and the other with it shown, so both
        // states are covered.
        layoutManagerOf(text.frame)->hideElement(SEARCH_TOOLBAR);
        // Shows that the windows do add to the count; otherwise the final comparison could hold
        // without proving anything.
        EXPECT_GT(getLiveObjectCount(), nBefore);
        for (const Reference<Frame>& xFrame : {text.frame, database.frame})
            xFrame->dispose();
    }
    // Checked after the block, when the test's own references to the windows are gone too.
    EXPECT_EQ(getLiveObjectCount(), nBefore);
    EXPECT_TRUE(workbench::ModuleToolbarStore::of(host.context())
                    .openWindows(TEXT_DOCUMENT_MODULE)
                    .empty());
}

} // namespace
