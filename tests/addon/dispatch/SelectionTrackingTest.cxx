// SPDX-License-Identifier: Apache-2.0
// "SearchViaComponent1" follows the text selection: enabled while text is selected.
#include "SynchronousView.hxx"
#include <DispatchFixture.hxx>
#include <RecordingStatusListener.hxx>

#include <dispatch/ListenerHelper.hxx>
#include <dispatch/WriterDispatch.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using dispatch_test::commandURL;
using dispatch_test::RecordingStatusListener;

namespace {

const char SVC1[] = "SearchViaComponent1";

/// A text window, and a toolbar item to bind to its commands.
class TrackingFixture : public dispatch_test::DispatchFixture {
protected:
    void SetUp() override {
        m_aWindow = openTextWindow({"hello world", "zweite Zeile"}, {}, {"logo"});
    }
    void TearDown() override {
        m_xListener.clear();
        m_aWindow = {};
        DispatchFixture::TearDown();
    }

    /// What the protocol handler and the host do for a toolbar item: a new dispatch object,
    /// registered for the path, with the item as its status listener. The listener is
    /// m_xListener, its first state already taken.
    Reference<XDispatch> bindToToolbar(const Reference<XFrame>& xFrame, const char* pPath) {
        const Reference<XDispatch> xDispatch(new WriterDispatch(factory(), xFrame));
        aListenerHelper.AddDispatch(xDispatch, xFrame, OUString::createFromAscii(pPath));
        xDispatch->addStatusListener(m_xListener.get(), commandURL(pPath));
        m_xListener->clear();
        return xDispatch;
    }
    std::vector<bool> statesSent() const {
        std::vector<bool> aStates;
        for (const FeatureStateEvent& rEvent : m_xListener->events())
            aStates.push_back(rEvent.IsEnabled);
        return aStates;
    }

    TextWindow m_aWindow;
    Reference<RecordingStatusListener> m_xListener = new RecordingStatusListener();
};

/// The window's "SearchViaComponent1" bound to the toolbar item.
class SelectionTrackingTest : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        m_xDispatch = bindToToolbar(m_aWindow.frame, SVC1);
    }
    void TearDown() override {
        m_xDispatch.clear();
        TrackingFixture::TearDown();
    }

    Reference<XDispatch> m_xDispatch;
};

TEST_F(SelectionTrackingTest, SelectingTextEnablesAndACursorDisables) {
    m_aWindow.view->selectRange(6, 11);
    m_aWindow.view->placeCursor(3);
    m_aWindow.view->selectRange(8, 14); // across the paragraph break: still one range
    m_aWindow.view->selectRange(12, 12);

    EXPECT_EQ(statesSent(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(SelectionTrackingTest, TheStateEventNamesTheCommand) {
    m_aWindow.view->selectRange(0, 5);

    ASSERT_EQ(m_xListener->count(), 1u);
    const FeatureStateEvent& rEvent = m_xListener->events()[0];
    URL aExpectedURL;
    aExpectedURL.Complete = "vnd.qir.search:SearchViaComponent1";
    aExpectedURL.Main = "vnd.qir.search:SearchViaComponent1";
    aExpectedURL.Protocol = "vnd.qir.search:";
    aExpectedURL.Path = "SearchViaComponent1";
    EXPECT_EQ(rEvent.FeatureURL, aExpectedURL);
    EXPECT_EQ(rEvent.Source, m_xDispatch);
    EXPECT_TRUE(rEvent.FeatureDescriptor.isEmpty());
    EXPECT_TRUE(rEvent.IsEnabled);
    EXPECT_FALSE(rEvent.Requery);
    EXPECT_EQ(rEvent.State.get<bool>(), true);
}

// The previous state stays: neither a picture nor several areas say anything about it.
TEST_F(SelectionTrackingTest, APictureOrSeveralAreasSendNothing) {
    m_aWindow.view->selectGraphic(0);
    m_aWindow.view->selectRanges({{0, 5}, {6, 11}});
    m_aWindow.view->selectRanges({{0, 0}, {6, 6}});

    EXPECT_EQ(m_xListener->count(), 0u);
}

TEST_F(SelectionTrackingTest, EveryDispatchObjectOfTheWindowSendsTheStateOnce) {
    const Reference<XDispatch> xWebSearch = bindToToolbar(m_aWindow.frame, "SearchOnWeb");

    m_aWindow.view->selectRange(0, 5);

    ASSERT_EQ(statesSent(), (std::vector<bool>{true, true}));
    // Both come from the object registered for the command the state is about.
    EXPECT_EQ(m_xListener->events()[0].Source, m_xDispatch);
    EXPECT_EQ(m_xListener->events()[1].Source, m_xDispatch);
}

TEST_F(SelectionTrackingTest, WithoutADispatchObjectForTheCommandNothingIsSent) {
    const TextWindow aWindow = openTextWindow({"hello world"});
    const Reference<XDispatch> xDispatch(new WriterDispatch(factory(), aWindow.frame));
    aListenerHelper.AddDispatch(xDispatch, aWindow.frame, "SearchOnWeb");
    const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();
    aListenerHelper.AddListener(aWindow.frame, xListener.get(), SVC1);

    aWindow.view->selectRange(0, 5);

    EXPECT_EQ(xListener->count(), 0u);
}

TEST_F(SelectionTrackingTest, OnlyTextViewsAreWatched) {
    const SpreadsheetWindow aSheet = openSpreadsheetWindow();
    const DrawingWindow aDrawing = openDrawingWindow();
    const Reference<XDispatch> xInSheet(new WriterDispatch(factory(), aSheet.frame));
    const Reference<XDispatch> xInDrawing(new WriterDispatch(factory(), aDrawing.frame));

    EXPECT_EQ(aSheet.view->selectionListenerCount(), 0u);
    EXPECT_EQ(aDrawing.view->selectionListenerCount(), 0u);
    EXPECT_EQ(m_aWindow.view->selectionListenerCount(), 1u);
}

// The view keeps the listener of a dispatch object that is gone; at the next change it must
// leave without reaching the freed object, and take nothing else with it.
TEST_F(SelectionTrackingTest, AfterItsDispatchObjectIsGoneTheListenerUnregistersAtTheNextChange) {
    {
        const Reference<XDispatch> xGone(new WriterDispatch(factory(), m_aWindow.frame));
        ASSERT_EQ(m_aWindow.view->selectionListenerCount(), 2u);
    }
    EXPECT_EQ(m_aWindow.view->selectionListenerCount(), 2u);
    context().journal.clear();

    m_aWindow.view->selectRange(0, 5);

    EXPECT_EQ(m_aWindow.view->selectionListenerCount(), 1u);
    EXPECT_EQ(context().journal.count("SelectionSupplier.removeSelectionChangeListener"), 1u);
    EXPECT_EQ(statesSent(), (std::vector<bool>{true})) << "only the living object sends";
    m_aWindow.view->placeCursor(1);
    EXPECT_EQ(statesSent(), (std::vector<bool>{true, false}));
}

TEST_F(SelectionTrackingTest, ClosingTheWindowReleasesDispatchObjectsAndTheirListeners) {
    const std::int64_t nLiveBefore = getLiveObjectCount();
    {
        const TextWindow aWindow = openTextWindow({"hello world"});
        bindToToolbar(aWindow.frame, SVC1);
        bindToToolbar(aWindow.frame, "SearchOnWeb");
        aWindow.view->selectRange(0, 5);
        closeWindow(aWindow.frame);
    }
    // The states the item kept name their dispatch object.
    m_xListener->clear();
    EXPECT_EQ(getLiveObjectCount(), nLiveBefore);
}

// --- A view that calls back at once ----------------------------------------------------------

class SynchronousViewTest : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        m_xView =
            new dispatch_test::SynchronousView(m_aWindow.document.get(), m_aWindow.view.get());
        m_xFrame = new dispatch_test::SynchronousViewFrame(m_xView);
    }
    void TearDown() override {
        m_xFrame->dispose();
        m_xFrame.clear();
        m_xView.clear();
        TrackingFixture::TearDown();
    }

    Reference<dispatch_test::SynchronousView> m_xView;
    Reference<XFrame> m_xFrame;
};

// A change made while the listener is at work, here by a toolbar item that moves the cursor
// when it is told, is not processed: no recursion, no second state.
TEST_F(SynchronousViewTest, AChangeWhileTheListenerIsAtWorkIsIgnored) {
    const Reference<XDispatch> xDispatch = bindToToolbar(m_xFrame, SVC1);
    RecordingStatusListener* pListener = m_xListener.get();
    int nNestedAnnouncements = 0;
    m_xListener->setAction([&] {
        if (nNestedAnnouncements++ > 0)
            return;
        m_aWindow.view->placeCursor(0);
        m_xView->announce();
    });
    m_aWindow.view->selectRange(0, 5);
    m_xListener->clear();

    m_xView->announce();

    EXPECT_EQ(statesSent(), (std::vector<bool>{true}));
    EXPECT_EQ(nNestedAnnouncements, 1);
    // The guard is down again once the call is over: the cursor now disables.
    pListener->setAction({});
    m_xView->announce();
    EXPECT_EQ(statesSent(), (std::vector<bool>{true, false}));
}

TEST_F(SynchronousViewTest, AFailingStatusListenerLeavesTheGuardDown) {
    const Reference<XDispatch> xDispatch = bindToToolbar(m_xFrame, SVC1);
    m_xListener->setAction([] { throw RuntimeException("toolbar item gone"); });
    m_aWindow.view->selectRange(0, 5);
    m_xListener->clear();

    EXPECT_THROW(m_xView->announce(), RuntimeException);
    m_xListener->setAction({});
    m_xView->announce();

    EXPECT_EQ(statesSent(), (std::vector<bool>{true, true}));
}

TEST_F(SynchronousViewTest, AnOrphanedListenerKeepsItselfAliveWhileItUnregisters) {
    {
        const Reference<XDispatch> xGone(new WriterDispatch(factory(), m_xFrame));
        ASSERT_EQ(m_xView->listeners.size(), 1u);
    }

    m_xView->announce();

    EXPECT_TRUE(m_xView->listeners.empty());
}

// The view took the listener and then failed: the dispatch object is never made, and the
// listener the view kept must not reach it.
TEST_F(SynchronousViewTest, AViewThatFailsToTakeTheListenerKeepsNoWayToTheDispatchObject) {
    m_xView->bFailOnAdd = true;

    EXPECT_THROW(Reference<XDispatch>(new WriterDispatch(factory(), m_xFrame)), RuntimeException);
    ASSERT_EQ(m_xView->listeners.size(), 1u);

    m_xView->announce();

    EXPECT_TRUE(m_xView->listeners.empty());
}

} // namespace
