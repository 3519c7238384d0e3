// SPDX-License-Identifier: Apache-2.0
// What the search toolbar's controls are told when they register with the window's
// ControlDispatch, and the search type conversions behind the search button.
#include "ToolbarFixture.hxx"

#include <dispatch/ListenerHelper.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

using namespace vost;
using dispatch_test::commandURL;
using toolbar_test::BoundToolbar;
using toolbar_test::describe;
using toolbar_test::Events;
using toolbar_test::RecordingStatusListener;

namespace {

// Positions count from 0 along this list: 0 is the web entry and 1 the document entry, which is
// what the Pos values in the expectations below refer to.
const std::string LIST_WITHOUT_DESKTOP = "[Search the Web|Search in Document]";

/// What the search button hears when it registers: its state, the list, the checked entry.
Events searchButtonEvents(int nCheckedPos) {
    // The order is part of the expectation, since the tests compare whole event lists. For
    // nCheckedPos 1 the last entry reads "enabled CheckItemPos(Pos=1)"; the first two do not
    // depend on the argument.
    return {"enabled unchecked", "enabled SetList(List=" + LIST_WITHOUT_DESKTOP + ")",
            "enabled CheckItemPos(Pos=" + std::to_string(nCheckedPos) + ")"};
}

// Each test starts with "SearchWeb" stored, a toolbar bound to a fresh text window and an empty
// journal, so whatever it then finds in the journal comes from its own steps.
class ControlDispatchStatusTest : public toolbar_test::ToolbarFixture {
protected:
    void SetUp() override {
        storeSearchType("SearchWeb");
        m_aToolbar = bindToolbar(textFrame("hello world"));
        // Cleared last, after the window and the toolbar are set up; a test that expects an empty
        // journal would otherwise see entries of the setup.
        context().journal.clear();
    }
    void TearDown() override {
        // The references are dropped before the base class tears down. Left to the destructor,
        // they would outlive that teardown, because members are destroyed only after TearDown has
        // returned.
        m_aToolbar = {};
        ToolbarFixture::TearDown();
    }
    /// How many times `xListener` is told when the registry notifies `pPath`.
    std::size_t toldOnNotify(const Reference<RecordingStatusListener>& xListener,
                             const char* pPath) {
        // The result is 1 for a listener registered once under the path and 0 for one that never
        // was, so it shows a registration even where registering itself sends no event.
        return dispatch_test::toldOnNotify(m_aToolbar.frame, xListener, pPath);
    }

    BoundToolbar m_aToolbar;
};

// Ties what the button shows to what a search does, because the two can differ: a stored
// "SearchDesktop" checks position 1, the document entry, while the search still runs as desktop.
struct SearchButtonCase {
    const char* stored;
    Events events;
    /// What a search from the box then runs.
    const char* searched;
};

TEST_F(ControlDispatchStatusTest, TheSearchButtonGetsItsStateTheListAndTheStoredType) {
    const SearchButtonCase cases[] = {
        {"SearchWeb", searchButtonEvents(0), "web"},
        {"SearchDocument", searchButtonEvents(1), "document"},
        // Without desktop search its stored type checks the document entry, yet stays in force.
        {"SearchDesktop", searchButtonEvents(1), "desktop"},
        {"", searchButtonEvents(1), "document"},
        {"searchweb", searchButtonEvents(1), "document"},
        {"Search the Web", searchButtonEvents(1), "document"},
    };
    for (const SearchButtonCase& c : cases) {
        SCOPED_TRACE(std::string("stored \"") + c.stored + '"');
        // Stored before the toolbar is bound and the button registers, since registration is when
        // the checked entry is worked out from the stored type.
        storeSearchType(c.stored);
        const BoundToolbar aToolbar = bindToolbar(textFrame("some text"));
        const Reference<RecordingStatusListener> xButton = listen(aToolbar, "SearchExecute");
        EXPECT_EQ(describe(xButton->events()), c.events);

        // Results of an earlier round must not count here: a launch left over from the first case
        // would make the later ones read as "web".
        context().journal.clear();
        type(aToolbar, "term");
        run(aToolbar, "SearchText");
        // A desktop search is recognised by elimination: it neither launches a URL nor sends the
        // host a command. The web is tested first, so a launched URL decides the case whatever
        // else was sent.
        const std::string searched = !launchedURLs().empty()   ? "web"
                                     : !hostCommands().empty() ? "document"
                                                               : "desktop";
        EXPECT_EQ(searched, c.searched);
    }
}

TEST_F(ControlDispatchStatusTest, EveryEventNamesItsCommandAndComesFromTheDispatch) {
    const Reference<RecordingStatusListener> xLogo = listen(m_aToolbar, "SearchLogo");
    const Reference<RecordingStatusListener> xButton = listen(m_aToolbar, "SearchExecute");
    // Sent before the toggle registers, so the toggle hears the visible state once, as its first
    // event. The later change to hidden gives the second. The logo's single event shows that it is
    // not told of either change.
    m_aToolbar.control->notifyToolbarVisibleChanged(true);
    const Reference<RecordingStatusListener> xToggle = listen(m_aToolbar, "ToggleTrevikBar");
    m_aToolbar.control->notifyToolbarVisibleChanged(false);

    for (const auto& [xListener, pPath] :
         {std::pair{xLogo, "SearchLogo"}, std::pair{xButton, "SearchExecute"},
          std::pair{xToggle, "ToggleTrevikBar"}}) {
        SCOPED_TRACE(pPath);
        // Without this the loop below would pass for a listener that heard nothing.
        ASSERT_FALSE(xListener->events().empty());
        for (const FeatureStateEvent& rEvent : xListener->events()) {
            EXPECT_EQ(rEvent.Source, m_aToolbar.dispatch);
            EXPECT_EQ(rEvent.FeatureURL, commandURL(pPath));
            EXPECT_TRUE(rEvent.FeatureDescriptor.isEmpty());
            EXPECT_FALSE(rEvent.Requery);
        }
    }
    EXPECT_EQ(describe(xLogo->events()), Events{"enabled unchecked"});
    // The toolbar shows when the window opens.
    EXPECT_EQ(describe(xToggle->events()), (Events{"enabled checked", "enabled unchecked"}));
    EXPECT_EQ(xToggle->events()[0].FeatureURL.Complete.toUtf8(), "vnd.qir.search:ToggleTrevikBar");
}

// Registering one more button tells the earlier ones too, and the stored type is read at that
// moment. A changed setting therefore reaches buttons that registered before the change.
TEST_F(ControlDispatchStatusTest, EachRegistrationOfTheSearchButtonReadsTheStoredTypeAgain) {
    const Reference<RecordingStatusListener> xFirst = listen(m_aToolbar, "SearchExecute");
    storeSearchType("SearchDocument");
    const Reference<RecordingStatusListener> xSecond = listen(m_aToolbar, "SearchExecute");

    // Both buttons are registered, so both hear the second round.
    const Events aSecondRound = searchButtonEvents(1);
    EXPECT_EQ(describe(xSecond->events()), aSecondRound);
    // Three events from its own registration and three from the second one. Index 5 is thus the
    // last of the second round, with position 1 where its first round had position 0.
    ASSERT_EQ(xFirst->count(), 6u);
    EXPECT_EQ(describe(xFirst->events()[5]), "enabled CheckItemPos(Pos=1)");

    // The newly stored type also governs the search itself: one host command and no launched URL
    // means it ran in the document.
    type(m_aToolbar, "term");
    run(m_aToolbar, "SearchText");
    EXPECT_TRUE(launchedURLs().empty());
    EXPECT_EQ(hostCommands().size(), 1u);
}

TEST_F(ControlDispatchStatusTest, TheSearchBoxAndOtherPathsAreOnlyRegistered) {
    for (const char* pPath : {"SearchText", "SearchOnWeb", "Unknown"}) {
        SCOPED_TRACE(pPath);
        const Reference<RecordingStatusListener> xListener = listen(m_aToolbar, pPath);
        // No event on registering, yet one when the registry notifies the path: the listener is
        // held even for a path such as "Unknown", it just gets no initial state.
        EXPECT_EQ(xListener->count(), 0u);
        EXPECT_EQ(toldOnNotify(xListener, pPath), 1u);
    }
    EXPECT_TRUE(context().journal.entries().empty());
}

TEST_F(ControlDispatchStatusTest, AForeignProtocolRegistersNothing) {
    for (const std::string& rPath : toolbar_test::TOOLBAR_PATHS) {
        SCOPED_TRACE(rPath);
        const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();
        // Calls the dispatch directly because the URL needs a different protocol in front of a
        // path the toolbar does know. The protocol alone must make the difference.
        m_aToolbar.dispatch->addStatusListener(xListener.get(),
                                               commandURL(rPath, "vnd.other.search:"));
        EXPECT_EQ(xListener->count(), 0u);
        EXPECT_EQ(toldOnNotify(xListener, rPath.c_str()), 0u);
    }
}

TEST_F(ControlDispatchStatusTest, ARemovedControlIsToldNothingMore) {
    const Reference<RecordingStatusListener> xButton = listen(m_aToolbar, "SearchExecute");
    m_aToolbar.dispatch->removeStatusListener(xButton.get(), commandURL("SearchExecute"));
    // Drops the three events of its own registration, so the count of 0 below covers only what
    // came after the removal.
    xButton->clear();

    // This registration starts a round that a still registered button would hear as well, which
    // makes it the probe for the removal.
    const Reference<RecordingStatusListener> xOther = listen(m_aToolbar, "SearchExecute");
    EXPECT_EQ(xOther->count(), 3u);
    EXPECT_EQ(xButton->count(), 0u);
}

TEST_F(ControlDispatchStatusTest, AControlThatFailsWhenToldPassesItsFailureOn) {
    const Reference<RecordingStatusListener> xButton = listen(m_aToolbar, "SearchExecute");
    // Set only after the button has registered, so its own first round succeeds. The exception
    // then comes out of the registration of the second listener, whose round also reaches this
    // one.
    xButton->setAction([] { throw RuntimeException(OUString("control gone")); });
    const Reference<RecordingStatusListener> xSecond = new RecordingStatusListener();
    EXPECT_THROW(m_aToolbar.dispatch->addStatusListener(xSecond.get(), commandURL("SearchExecute")),
                 RuntimeException);
    // Taken off again before TearDown, so that anything the listener is told while the toolbar
    // goes away cannot throw.
    xButton->setAction({});
}

TEST_F(ControlDispatchStatusTest, TheSearchTypesConvertToAndFromTheirStoredForms) {
    const ControlDispatch& rControl = *m_aToolbar.control;
    // Only 1 and 2 have strings of their own besides 3; zero, negative and too large numbers all
    // become "SearchDocument". So 7 goes out as "SearchDocument" and would come back as 3.
    const std::pair<std::int32_t, const char*> toString[] = {
        {1, "SearchDesktop"},  {2, "SearchWeb"},      {3, "SearchDocument"},
        {0, "SearchDocument"}, {7, "SearchDocument"}, {-2, "SearchDocument"},
    };
    for (const auto& [nType, pString] : toString)
        EXPECT_EQ(rControl.getStringFromSearchType(nType).toUtf8(), pString) << nType;

    // The match is exact: other letter case, a trailing space, a shortened word, the label shown
    // in the list and the empty string all give 3, the document type.
    const std::pair<const char*, std::int32_t> fromString[] = {
        {"SearchDesktop", 1}, {"SearchWeb", 2},     {"SearchDocument", 3},
        {"searchweb", 3},     {"SEARCHDESKTOP", 3}, {"", 3},
        {"SearchWeb ", 3},    {"SearchWe", 3},      {"Search the Web", 3},
    };
    for (const auto& [pString, nType] : fromString)
        EXPECT_EQ(rControl.getSearchTypeFromString(OUString::fromUtf8(pString)), nType)
            << '"' << pString << '"';
}

} // namespace
