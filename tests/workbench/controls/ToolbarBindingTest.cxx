// SPDX-License-Identifier: Apache-2.0
#include "ToolbarTesting.hxx"

#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>

#include <vost/LiveObjects.hxx>

#include <gmock/gmock.h>

using namespace controls_testing;
using namespace vost;
using namespace workbench;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using CallNames = std::vector<std::pair<std::string, std::string>>;

/// What each call of `log` was and the command URL it named.
CallNames namesOf(const CallLog& log) {
    // Keeps just the kind of call and its target, in the order logged, so that a test can compare
    // whole sequences with one EXPECT_EQ.
    CallNames names;
    for (const Call& call : log)
        names.emplace_back(call.what, call.url.Complete.toUtf8());
    return names;
}

TEST_F(ToolbarTest, BindsEachItemInTurnByAskingTheFrameThenRegisteringWithTheDispatchObject) {
    controls.rebuild(searchToolbarItems(), frame);

    // Each query is followed at once by its registration, before the next item is asked for. ZOOM
    // comes last and gets no addStatusListener, since the frame finds no dispatch object for it:
    // five queries and four registrations.
    const CallNames expected{{"queryDispatch", LOGO},
                             {"addStatusListener", LOGO},
                             {"queryDispatch", SEARCH_TEXT},
                             {"addStatusListener", SEARCH_TEXT},
                             {"queryDispatch", SEARCH_EXECUTE},
                             {"addStatusListener", SEARCH_EXECUTE},
                             {"queryDispatch", TOGGLE},
                             {"addStatusListener", TOGGLE},
                             {"queryDispatch", ZOOM}};
    EXPECT_EQ(namesOf(log), expected);
    // Entry 3 is the registration for SEARCH_TEXT, the second call of the second pair. The URL
    // must arrive split into its parts, not just as the complete string.
    EXPECT_EQ(log[3].url.Protocol.toUtf8(), "vnd.qir.search:") << "the URL goes parsed";
    EXPECT_EQ(log[3].url.Path.toUtf8(), "SearchText");
    EXPECT_EQ(dispatch->listeners.size(), 4u);

    ASSERT_EQ(controls.size(), 5u) << "one control per item but the separator";
    EXPECT_EQ(control<ToolbarButton>(LOGO).kind(), ButtonKind::Image);
    EXPECT_EQ(control<ToolbarButton>(TOGGLE).kind(), ButtonKind::Toggle);
    EXPECT_EQ(control<ToolbarButton>(ZOOM).kind(), ButtonKind::Plain);
    EXPECT_EQ(control<SearchButton>(SEARCH_EXECUTE).label().toUtf8(), SEARCH_EXECUTE);
    for (const char* pUrl : {LOGO, SEARCH_TEXT, SEARCH_EXECUTE, TOGGLE})
        EXPECT_TRUE(control<ToolbarControl>(pUrl).isBound() &&
                    control<ToolbarControl>(pUrl).isEnabled())
            << pUrl;
    // Either condition alone would fail the check, so ZOOM has to be both unbound and disabled.
    EXPECT_FALSE(control<ToolbarControl>(ZOOM).isBound() ||
                 control<ToolbarControl>(ZOOM).isEnabled())
        << "nobody executes the command";
}

TEST_F(ToolbarTest, ShowsTheFirstStateThatTheDispatchObjectSendsWhileTheControlRegisters) {
    // The hook sends from inside the registration, so the control has to take states and commands
    // before its addStatusListener call has returned.
    dispatch->onAdd = [this](const Reference<XStatusListener>&, const URL& aURL) {
        if (!aURL.Path.equalsAscii("SearchExecute"))
            return;
        dispatch->send(dispatch->event(SEARCH_EXECUTE, true, Any(false)));
        dispatch->sendCommand(
            SEARCH_EXECUTE, "SetList",
            {argument("List", Any(Sequence<OUString>{ascii("Web"), ascii("Document")}))});
        // Positions count from 0, so 1 checks "Document". The list has to be sent first, because
        // the position refers to its entries.
        dispatch->sendCommand(SEARCH_EXECUTE, "CheckItemPos", {argument("Pos", Any(1))});
    };
    build();

    const SearchButton& button = control<SearchButton>(SEARCH_EXECUTE);
    EXPECT_THAT(button.entries(), ElementsAre(ascii("Web"), ascii("Document")));
    EXPECT_EQ(button.checkedEntry(), 1u);
    // None of the three early messages may have been journaled as ignored.
    EXPECT_TRUE(journaled("ToolbarControl.ignored").empty());
}

TEST_F(ToolbarTest, RebuildingAndUnbindingRemoveEveryListenerBeforeTheControlsGo) {
    build();
    controls.rebuild(searchToolbarItems(), frame);
    // Comparing from the start of the log works because build() leaves it empty: the first entries
    // are those of the rebuild.
    const CallNames names = namesOf(log);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(CallNames(names.begin(), names.begin() + 4),
              (CallNames{{"removeStatusListener", LOGO},
                         {"removeStatusListener", SEARCH_TEXT},
                         {"removeStatusListener", SEARCH_EXECUTE},
                         {"removeStatusListener", TOGGLE}}))
        << "the old controls are unbound before new ones bind";
    // Four old listeners went and four new ones came; eight would mean that the old controls are
    // still registered.
    EXPECT_EQ(dispatch->listeners.size(), 4u);

    log.clear();
    controls.unbindAll();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_TRUE(dispatch->listeners.empty());
    EXPECT_EQ(controls.size(), 0u);
}

TEST_F(ToolbarTest, AToolbarThatGoesLeavesNothingAliveThoughItsDispatchObjectHeldItsControls) {
    // Taken before the block creates its own objects. The fixture's objects are in both counts and
    // cancel out.
    const std::int64_t nLiveBefore = getLiveObjectCount();
    {
        // Locals are destroyed in reverse order, so the log outlives the dispatch object and the
        // frame that were given it, and the toolbar goes while xDispatch still holds its
        // reference.
        CallLog ownLog;
        Reference<RecordingDispatch> xDispatch(new RecordingDispatch(ownLog));
        ToolbarControls toolbar(host.host().context, ascii("private:resource/toolbar/addon_Z7"));
        Reference<RecordingFrame> xFrame(new RecordingFrame(ownLog, xDispatch));
        toolbar.rebuild(searchToolbarItems(), xFrame);
        // A search is sent before the toolbar goes, so that whatever the dispatch left behind
        // would show in the count as well.
        toolbar.find<SearchBox>(ascii(SEARCH_TEXT))->typeText(ascii("leak"));
        EXPECT_TRUE(toolbar.find<SearchBox>(ascii(SEARCH_TEXT))->pressEnter());
    }
    EXPECT_EQ(getLiveObjectCount(), nLiveBefore);
}

TEST_F(ToolbarTest, ADispatchObjectThatGoesAwayUnbindsItsControls) {
    build();
    // A copy, so that the loops below do not depend on what the calls do to the dispatch object's
    // own list.
    const auto aListeners = dispatch->listeners;
    // The frame is not what the controls registered with, so its end must leave them bound. Only
    // an event whose source is their own dispatch object may unbind them.
    EventObject other{Reference<XInterface>(static_cast<XDispatchProvider*>(frame.get()))};
    for (const auto& listener : aListeners)
        listener.control->disposing(other);
    EXPECT_TRUE(control<ToolbarControl>(LOGO).isBound()) << "another object went";

    const EventObject gone{Reference<XInterface>(static_cast<XDispatch*>(dispatch.get()))};
    for (const auto& listener : aListeners)
        listener.control->disposing(gone);
    for (const char* pUrl : {LOGO, SEARCH_TEXT, SEARCH_EXECUTE, TOGGLE})
        EXPECT_FALSE(control<ToolbarControl>(pUrl).isBound() ||
                     control<ToolbarControl>(pUrl).isEnabled())
            << pUrl;
    EXPECT_FALSE(control<ToolbarButton>(LOGO).click());
    // LOGO and TOGGLE are ToolbarButtons and each is told twice, once per loop, which makes four.
    EXPECT_EQ(host.context().journal.count("ToolbarButton.disposing"), 4u);

    // The controls have already let go of the dispatch object, so unbinding must not call
    // removeStatusListener on it.
    controls.unbindAll();
    EXPECT_TRUE(log.empty()) << "nothing left to unbind from";
}

TEST_F(ToolbarTest, WhatTheDispatchObjectRaisesIsJournaledAndGoesNoFurther) {
    dispatch->failAdding = true;
    build();
    EXPECT_FALSE(control<ToolbarControl>(LOGO).isBound() ||
                 control<ToolbarControl>(LOGO).isEnabled());
    const std::vector<std::string> failures = journaled("ToolbarControl.callFailed");
    // One failure for each item that has a dispatch object: a registration that raises does not
    // stop the items after it from being tried. ZOOM never gets as far as registering.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0], std::string(LOGO).append(" addStatusListener: no listeners today"));

    dispatch->failAdding = false;
    build();
    // This time the controls are bound, and it is the dispatch itself that raises. click() has to
    // turn that into false instead of letting the exception out.
    dispatch->onDispatch = [] { throw IllegalArgumentException(ascii("bad search"), {}, 0); };
    EXPECT_FALSE(control<ToolbarButton>(TOGGLE).click());
    EXPECT_THAT(journaled("ToolbarControl.callFailed").back(),
                HasSubstr(std::string(TOGGLE).append(" dispatch: bad search")));
}

// Pairs a command with the name under which the host journals its control's statusChanged, which
// is also the name a fault is armed by.
struct SeamCase {
    const char* commandUrl;
    const char* statusChanged;
};

TEST_F(ToolbarTest, EachKindIsToldItsStateThroughItsOwnHostOperation) {
    build();
    const SeamCase cases[] = {{LOGO, "ToolbarButton.statusChanged"},
                              {SEARCH_TEXT, "SearchBox.statusChanged"},
                              {SEARCH_EXECUTE, "SearchButton.statusChanged"}};
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.commandUrl);
        host.context().faults.arm(c.statusChanged, RuntimeException(ascii("armed")));
        const FeatureStateEvent event = dispatch->event(c.commandUrl, false, Any(true));
        // The control is called directly, not through the dispatch object, so the armed exception
        // comes straight back to the test.
        EXPECT_THROW(control<ToolbarControl>(c.commandUrl).statusChanged(event), RuntimeException)
            << "the fault reaches the component that called";
        // The event carried true, so an unchecked control shows that the fault struck before the
        // state was taken over. The call is journaled all the same, as the single entry below
        // shows.
        EXPECT_FALSE(control<ToolbarControl>(c.commandUrl).isChecked());
        const auto entries = host.context().journal.entries(c.statusChanged);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].detail, c.commandUrl);
    }
}

} // namespace
