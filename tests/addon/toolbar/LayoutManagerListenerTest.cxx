// SPDX-License-Identifier: Apache-2.0
// The listener that tells a window's ControlDispatch when the search toolbar is shown or
// hidden: its states, which events it acts on, and how it answers queries.
#include "ToolbarFixture.hxx"

#include <toolbar/GetLayoutManagerFromFrame.hxx>
#include <toolbar/LayoutManagerListener.hxx>

#include <services/documents/frame/FrameServices.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/XTypeProvider.hxx>
#include <vost/frame/LayoutManagerEvents.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace vost;
using toolbar_test::ADDON_TOOLBAR;
using toolbar_test::BoundToolbar;
using toolbar_test::describe;
using toolbar_test::Events;
using toolbar_test::HeldListener;
using toolbar_test::layoutOf;
using toolbar_test::RecordingStatusListener;
using toolbar_test::STANDARD_TOOLBAR;

namespace {

namespace Layout = LayoutManagerEvents;

// Drives a LayoutManagerListener that each test builds for itself and watches what comes out at a
// recorded "ToggleTrevikBar" control. An event goes in through `tell`, passes to the
// ControlDispatch last accepted by `startListening`, and ends as a state event in `m_xToggle`.
// Events are handed straight to the listener, so the tests do not depend on the layout manager
// raising them. SetUp leaves the recorder empty, and a count in a test is therefore a count of
// that test's own events. Tests that start a listener also stop it before they end.
class LayoutManagerListenerTest : public toolbar_test::ToolbarFixture {
protected:
    void SetUp() override {
        m_aToolbar = bindToolbar(textFrame("hello world"));
        m_xToggle = listen(m_aToolbar, "ToggleTrevikBar");
        // Adding a control already makes the dispatch send it a state, so the record is emptied
        // here. Without this the counts of 0 and 1 below would be off by that first event.
        m_xToggle->clear();
    }
    void TearDown() override {
        // With a dot this empties the reference, while `m_xToggle->clear()` in SetUp empties the
        // record. Both references are let go before the base TearDown runs.
        m_xToggle.clear();
        m_aToolbar = {};
        ToolbarFixture::TearDown();
    }
    // Each call makes a separate listener. It gets its frame and factory here, but its dispatch
    // only later, from `startListening`.
    HeldListener listenerOf(const BoundToolbar& rToolbar) const {
        return HeldListener(rToolbar.frame, factory());
    }

    BoundToolbar m_aToolbar;
    Reference<RecordingStatusListener> m_xToggle;
};

TEST_F(LayoutManagerListenerTest, TheSearchToolbarsVisibilitySetsTheToggleButton) {
    const HeldListener aListener = listenerOf(m_aToolbar);
    aListener.pListener->startListening(m_aToolbar.control);

    // Hiding comes first so that the two events give different states in a known order: unchecked,
    // then checked.
    aListener.tell(Layout::UIELEMENT_INVISIBLE, Any(ADDON_TOOLBAR));
    aListener.tell(Layout::UIELEMENT_VISIBLE, Any(ADDON_TOOLBAR));

    EXPECT_EQ(describe(m_xToggle->events()), (Events{"enabled unchecked", "enabled checked"}));
    aListener.pListener->stopListening();
}

TEST_F(LayoutManagerListenerTest, OtherEventsElementsAndInformationChangeNothing) {
    const HeldListener aListener = listenerOf(m_aToolbar);
    aListener.pListener->startListening(m_aToolbar.control);
    // Each row differs from an event that counts in one respect. The first seven pair the right
    // toolbar name with another event code, and the rest pair a right code with other information.
    // The last row matters because the standard toolbar does cause work when it is shown, as the
    // test of failures below relies on, but not when it is hidden.
    const struct {
        const char* name;
        std::int16_t event;
        Any info;
    } cases[] = {
        {"lock", Layout::LOCK, Any(ADDON_TOOLBAR)},
        {"unlock", Layout::UNLOCK, Any(ADDON_TOOLBAR)},
        {"layout", Layout::LAYOUT, Any(ADDON_TOOLBAR)},
        {"visible", Layout::VISIBLE, Any(ADDON_TOOLBAR)},
        {"invisible", Layout::INVISIBLE, Any(ADDON_TOOLBAR)},
        {"merged menu bar", Layout::MERGEDMENUBAR, Any(ADDON_TOOLBAR)},
        {"an unknown code", 8, Any(ADDON_TOOLBAR)},
        {"another toolbar", Layout::UIELEMENT_VISIBLE,
         Any(OUString("private:resource/toolbar/findbar"))},
        {"the name in other letter case", Layout::UIELEMENT_VISIBLE,
         Any(OUString("private:resource/toolbar/ADDON_Z7"))},
        {"information that is no string", Layout::UIELEMENT_VISIBLE, Any(std::int32_t{6})},
        {"no information", Layout::UIELEMENT_INVISIBLE, Any()},
        {"the standard toolbar hidden", Layout::UIELEMENT_INVISIBLE, Any(STANDARD_TOOLBAR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that a "Frame.getController" entry can only come from the event
        // sent next.
        context().journal.clear();
        aListener.tell(c.event, c.info);
        // The recorder is not emptied between rows, so this count covers the rows so far. After
        // one row fails here, later rows fail too, and the first name reported is the one to look
        // at.
        EXPECT_EQ(m_xToggle->count(), 0u);
        EXPECT_EQ(context().journal.count("Frame.getController"), 0u);
    }
    aListener.pListener->stopListening();
}

TEST_F(LayoutManagerListenerTest, AfterStopListeningTheDispatchIsToldNothing) {
    const HeldListener aListener = listenerOf(m_aToolbar);
    aListener.pListener->startListening(m_aToolbar.control);
    aListener.pListener->stopListening();
    // Stopping a listener that is already stopped must do no harm.
    aListener.pListener->stopListening();

    // Sent directly to the listener, so the silence shows that the listener itself has let go of
    // the dispatch, not merely that the layout manager no longer calls it.
    aListener.tell(Layout::UIELEMENT_VISIBLE, Any(ADDON_TOOLBAR));
    EXPECT_EQ(m_xToggle->count(), 0u);
}

TEST_F(LayoutManagerListenerTest, AStoppedListenerCanBeStartedAgain) {
    const HeldListener aListener = listenerOf(m_aToolbar);
    // A stop before the first start must leave the listener able to start.
    aListener.pListener->stopListening();
    aListener.pListener->startListening(m_aToolbar.control);
    aListener.pListener->stopListening();
    aListener.pListener->startListening(m_aToolbar.control);

    aListener.tell(Layout::UIELEMENT_VISIBLE, Any(ADDON_TOOLBAR));
    // Exactly one event is expected although the listener was started twice: the first start
    // leaves nothing behind that would tell the control again.
    EXPECT_EQ(describe(m_xToggle->events()), Events{"enabled checked"});
    aListener.pListener->stopListening();
}

TEST_F(LayoutManagerListenerTest, StartingTwiceKeepsTheFirstDispatch) {
    const BoundToolbar aOther = bindToolbar(textFrame("another window"));
    const Reference<RecordingStatusListener> xOtherToggle = listen(aOther, "ToggleTrevikBar");
    xOtherToggle->clear();
    const HeldListener aListener = listenerOf(m_aToolbar);
    aListener.pListener->startListening(m_aToolbar.control);
    // The second start is made while the first is still in force, and with another window's
    // dispatch. It must neither replace the first nor add to it, so the event below reaches the
    // first window's control once and the other control not at all.
    aListener.pListener->startListening(aOther.control);

    aListener.tell(Layout::UIELEMENT_INVISIBLE, Any(ADDON_TOOLBAR));
    EXPECT_EQ(describe(m_xToggle->events()), Events{"enabled unchecked"});
    EXPECT_EQ(xOtherToggle->count(), 0u);
    aListener.pListener->stopListening();
}

TEST_F(LayoutManagerListenerTest, AfterDisposingTheFrameIsForgotten) {
    const HeldListener aListener = listenerOf(m_aToolbar);
    aListener.pListener->startListening(m_aToolbar.control);
    // The event carries no source, so the listener has to forget its frame without being told
    // which object went away.
    aListener.xListener->disposing(EventObject());

    EXPECT_FALSE(aListener.pListener->mustAddTrevikButton(Reference<XFrame>()));
    // The frame passed in is still alive and would otherwise be identified as a text document. The
    // empty answer therefore comes from the state of the listener after `disposing`, not from the
    // frame.
    EXPECT_TRUE(aListener.pListener->identifyFrame(m_aToolbar.frame).isEmpty());
    // The dispatch is still told until the listener is stopped.
    aListener.tell(Layout::UIELEMENT_VISIBLE, Any(ADDON_TOOLBAR));
    EXPECT_EQ(describe(m_xToggle->events()), Events{"enabled checked"});
    aListener.pListener->stopListening();
    aListener.tell(Layout::UIELEMENT_INVISIBLE, Any(ADDON_TOOLBAR));
    // The single event is the "enabled checked" from before the stop; hiding the toolbar
    // afterwards adds none.
    EXPECT_EQ(m_xToggle->count(), 1u);
}

TEST_F(LayoutManagerListenerTest, EveryKindOfWindowTheHostOpensIsToldAndSupported) {
    std::vector<std::pair<Reference<XFrame>, const char*>> aWindows = {
        {m_aToolbar.frame, workbench::TEXT_DOCUMENT_MODULE},
        {openSpreadsheetWindow().frame, workbench::SPREADSHEET_DOCUMENT_MODULE},
        {openDrawingWindow().frame, workbench::DRAWING_DOCUMENT_MODULE},
        {openDatabaseWindow().frame, workbench::DATABASE_DOCUMENT_MODULE},
    };
    for (const char* pModule : workbench::CONTENTLESS_MODULES)
        aWindows.emplace_back(openModuleWindow(pModule).frame, pModule);
    // One listener, made for the text window, is asked about all the windows. The answers must
    // follow the frame passed in and not the frame it was built with.
    const HeldListener aListener = listenerOf(m_aToolbar);
    for (const auto& [xFrame, pModule] : aWindows) {
        SCOPED_TRACE(pModule);
        // `toUtf8` gives a std::string, so this compares the characters with `pModule` and not two
        // pointers.
        EXPECT_EQ(aListener.pListener->identifyFrame(xFrame).toUtf8(), pModule);
        EXPECT_TRUE(aListener.pListener->mustAddTrevikButton(xFrame));
    }
    EXPECT_FALSE(aListener.pListener->mustAddTrevikButton(Reference<XFrame>()));
}

TEST_F(LayoutManagerListenerTest, AWindowWhoseModuleCannotBeToldGetsNoButton) {
    // With an empty service factory there is nothing to ask for a module manager. The identifier
    // comes back empty, and an empty identifier means no button.
    const HeldListener aWithoutServices(m_aToolbar.frame, Reference<XMultiServiceFactory>());
    EXPECT_TRUE(aWithoutServices.pListener->identifyFrame(m_aToolbar.frame).isEmpty());
    EXPECT_FALSE(aWithoutServices.pListener->mustAddTrevikButton(m_aToolbar.frame));

    const HeldListener aListener = listenerOf(m_aToolbar);
    // Each step breaks the host at a different point: making the module manager, calling it, and
    // getting an empty reference in its place. The last step replaces the registration itself,
    // which is why the frame services are registered again after the loop.
    const struct {
        const char* name;
        std::function<void()> breakHost;
    } cases[] = {
        {"the module manager cannot be made",
         [&] {
             context().faults.armForService("ServiceManager.createInstance",
                                            "com.qir.vost.frame.ModuleManager",
                                            RuntimeException(OUString("no module manager")));
         }},
        {"the module manager fails",
         [&] {
             context().faults.arm(
                 "ModuleManager.identify",
                 IllegalArgumentException(OUString("unknown"), Reference<XInterface>(), 0));
         }},
        {"there is no module manager",
         [&] {
             serviceManager().registerService(
                 "com.qir.vost.frame.ModuleManager",
                 [](const Sequence<Any>&) { return Reference<XInterface>(); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakHost();
        // The armed exceptions must end inside the listener: the answer is a plain false, and an
        // exception that got out would fail the test.
        EXPECT_FALSE(aListener.pListener->mustAddTrevikButton(m_aToolbar.frame));
    }
    workbench::registerFrameServices(serviceManager());
}

TEST_F(LayoutManagerListenerTest, FailuresOfTheDispatchAndOfTheButtonPassOnAndFreeTheLock) {
    const HeldListener aListener = listenerOf(m_aToolbar);
    aListener.pListener->startListening(m_aToolbar.control);
    // The recorder now throws when it is told of an event, which stands for a control that fails
    // in the middle of a notification.
    m_xToggle->setAction([] { throw RuntimeException(OUString("button gone")); });
    EXPECT_THROW(aListener.tell(Layout::UIELEMENT_VISIBLE, Any(ADDON_TOOLBAR)), RuntimeException);
    m_xToggle->setAction({});

    // Showing the standard toolbar makes the listener read that toolbar's items, so a failure
    // there takes a second path out of `layoutEvent`.
    context().faults.arm("Toolbar.getSettings", RuntimeException(OUString("no items")));
    EXPECT_THROW(aListener.tell(Layout::UIELEMENT_VISIBLE, Any(STANDARD_TOOLBAR)),
                 RuntimeException);

    // The lock is free again: another thread can take it. (The mutex is recursive, so this
    // thread could take it anyway; the window's layout manager, which stopListening calls, is
    // for the user-interface thread only.)
    bool bTaken = false;
    // The thread is joined within the same statement, so `bTaken` is written before it is read
    // below. The unlock has to happen inside the thread, because a mutex may only be released by
    // the thread that holds it.
    std::thread([&] {
        bTaken = aListener.pListener->m_aMutex.try_lock();
        if (bTaken)
            aListener.pListener->m_aMutex.unlock();
    }).join();
    EXPECT_TRUE(bTaken);
    aListener.pListener->stopListening();
    aListener.tell(Layout::UIELEMENT_VISIBLE, Any(ADDON_TOOLBAR));
    // The one event is the first, which was recorded although the control then threw. The event
    // sent after `stopListening` would have made it 2.
    EXPECT_EQ(m_xToggle->count(), 1u);
}

TEST_F(LayoutManagerListenerTest, TheLayoutManagerOfAFrameIsItsPropertyOrNothing) {
    // The host's own object serves as the reference value, so the check is for the very same
    // layout manager and not just for any.
    const Reference<XLayoutManager> xOwn(layoutOf(m_aToolbar.frame).get());
    EXPECT_TRUE(GetLayoutManagerFromFrame(m_aToolbar.frame) == xOwn);
    EXPECT_FALSE(GetLayoutManagerFromFrame(Reference<XFrame>()).is());
    EXPECT_FALSE(
        GetLayoutManagerFromFrame(textFrame("text", {workbench::FrameLayout::NoLayoutManager}))
            .is());
    // A property that cannot be read counts as no layout manager: the caller gets an empty
    // reference instead of the exception.
    context().faults.arm("Frame.getPropertyValue", RuntimeException(OUString("broken")));
    EXPECT_FALSE(GetLayoutManagerFromFrame(m_aToolbar.frame).is());
}

TEST_F(LayoutManagerListenerTest, ItAnswersForItsTwoListenerViewsAndLeavesTheRestToItsBase) {
    const HeldListener aListener = listenerOf(m_aToolbar);
    XInterface* pAsListener = aListener.xListener.get();
    const Any aLayout = pAsListener->queryInterface(typeOf<XLayoutManagerListener>());
    const Any aEvent = pAsListener->queryInterface(typeOf<XEventListener>());
    EXPECT_EQ(aLayout.getValueType(), typeOf<XLayoutManagerListener>());
    EXPECT_EQ(aEvent.getValueType(), typeOf<XEventListener>());
    // Both views must lead back to the pointer that was asked, so that a caller comparing
    // interface pointers sees a single object.
    EXPECT_EQ(aLayout.interfacePointer(), pAsListener);
    EXPECT_EQ(aEvent.interfacePointer(), pAsListener);

    OWeakObject& rBase = *aListener.pListener;
    for (const Type& rType : {typeOf<XInterface>(), typeOf<XWeak>(), typeOf<XTypeProvider>(),
                              typeOf<XDispatch>(), typeOf<XStatusListener>()}) {
        SCOPED_TRACE(rType.getTypeName().toUtf8());
        const Any aAnswer = pAsListener->queryInterface(rType);
        // The qualified name bypasses the override and gives the base's own answer. Type and
        // pointer are both compared, so the test holds whether the base supports the type or
        // returns nothing for it.
        const Any aBaseAnswer = rBase.OWeakObject::queryInterface(rType);
        EXPECT_EQ(aAnswer.getValueType(), aBaseAnswer.getValueType());
        EXPECT_EQ(aAnswer.interfacePointer(), aBaseAnswer.interfacePointer());
    }
}

TEST_F(LayoutManagerListenerTest, ItLivesExactlyAsLongAsItsReferences) {
    const std::int64_t nBefore = getLiveObjectCount();
    {
        const HeldListener aListener = listenerOf(m_aToolbar);
        // Only `xListener` counts as a reference; `pListener` is a plain pointer. The second view
        // below raises the count to 2, while the number of live objects rises by just 1.
        EXPECT_EQ(aListener.pListener->getRefCount(), 1);
        const Reference<XEventListener> xSecond(aListener.xListener, UNO_QUERY);
        EXPECT_EQ(aListener.pListener->getRefCount(), 2);
        EXPECT_EQ(getLiveObjectCount(), nBefore + 1);
    }
    // Leaving the block drops both references, and the object must go with the last of them.
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
