// SPDX-License-Identifier: Apache-2.0
#include "ToolbarTesting.hxx"

#include <ToolbarResources.hxx>

#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>

#include <vost/LiveObjects.hxx>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <utility>

using namespace controls_testing;
using namespace vost;
using namespace workbench;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::SEARCH_TOOLBAR_URL;

namespace {

using CallNames = std::vector<std::pair<std::string, std::string>>;

/// What each call of `log` was and the command URL it named.
CallNames namesOf(const CallLog& log) {
    CallNames names;
    for (const Call& call : log)
        names.emplace_back(call.what, call.url.Complete.toUtf8());
    return names;
}

TEST_F(ToolbarTest, BindsEachItemInTurnByAskingTheFrameThenRegisteringWithTheDispatchObject) {
    controls.update(searchToolbarItems(), frame);

    // A control queries and registers before the next one starts. The separator asks for nothing,
    // and the query for the zoom command yields no dispatch object, so no registration follows it.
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
    // Entry 3 is the search box's addStatusListener call, so this looks at the URL as the dispatch
    // object received it.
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
    EXPECT_FALSE(control<ToolbarControl>(ZOOM).isBound() ||
                 control<ToolbarControl>(ZOOM).isEnabled())
        << "nobody executes the command";
}

TEST_F(ToolbarTest, ShowsTheFirstStateThatTheDispatchObjectSendsWhileTheControlRegisters) {
    // Runs inside addStatusListener, so the events reach the control before its registration has
    // returned. The control must already count as bound by then, or it would ignore them and
    // journal that. The path check is needed because the hook runs for the other controls as well.
    dispatch->onAdd = [this](const Reference<XStatusListener>&, const URL& aURL) {
        if (!aURL.Path.equalsAscii("SearchExecute"))
            return;
        dispatch->send(dispatch->event(SEARCH_EXECUTE, true, Any(false)));
        // The list has to come before the check mark: a position is tested against the current
        // list, and a new list clears the mark.
        dispatch->sendCommand(
            SEARCH_EXECUTE, "SetList",
            {namedValue("List", Any(Sequence<OUString>{ascii("Web"), ascii("Document")}))});
        dispatch->sendCommand(SEARCH_EXECUTE, "CheckItemPos", {namedValue("Pos", Any(1))});
    };
    build();

    const SearchButton& button = control<SearchButton>(SEARCH_EXECUTE);
    EXPECT_THAT(button.entries(), ElementsAre(ascii("Web"), ascii("Document")));
    EXPECT_EQ(button.checkedEntry(), 1u);
    EXPECT_TRUE(journaled("ToolbarControl.ignored").empty());
}

/// The search toolbar's items with `nIndex` taken out (`nIndex` past the end: all of them).
std::vector<Sequence<PropertyValue>> itemsWithout(std::size_t nIndex) {
    std::vector<Sequence<PropertyValue>> items = searchToolbarItems();
    if (nIndex < items.size())
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(nIndex));
    return items;
}

/// A button record for `pUrl`, drawn as `pControlType` (none: a plain button), labelled `pLabel`.
Sequence<PropertyValue> buttonItem(const char* pUrl, const char* pControlType, const char* pLabel) {
    std::vector<PropertyValue> properties{{ascii("CommandURL"), 0, Any(ascii(pUrl))},
                                          {ascii("Type"), 0, Any(std::int16_t(0))},
                                          {ascii("Label"), 0, Any(ascii(pLabel))}};
    // Without a control type the property is left out altogether, not sent empty.
    if (pControlType)
        properties.push_back({ascii("ControlType"), 0, Any(ascii(pControlType))});
    return Sequence<PropertyValue>(properties.data(), static_cast<std::int32_t>(properties.size()));
}

/// How often `log` holds `pWhat` for each command URL.
std::map<std::string, int> countsOf(const CallLog& log, const char* pWhat) {
    // A URL without such a call gets no entry, so comparing the whole map also proves which
    // commands were not called.
    std::map<std::string, int> counts;
    for (const Call& call : log)
        if (call.what == pWhat)
            ++counts[call.url.Complete.toUtf8()];
    return counts;
}

TEST_F(ToolbarTest, AChangeOfItemsKeepsTheBoundControlsOfTheItemsThatStayed) {
    build();
    // The raw pointers serve only to compare identity; the toolbar owns the controls.
    std::map<std::string, ToolbarControl*> before;
    for (const char* pUrl : {LOGO, SEARCH_TEXT, SEARCH_EXECUTE, TOGGLE, ZOOM})
        before[pUrl] = &control<ToolbarControl>(pUrl);

    auto items = searchToolbarItems();
    // Moves the first three items to the end: the order becomes search button, toggle, zoom, logo,
    // search box, separator.
    std::rotate(items.begin(), items.begin() + 3, items.end()); // SearchExecute first now
    items.push_back(buttonItem("vnd.qir.search:SearchOnWeb", nullptr, "Web"));
    controls.update(items, frame);

    for (const auto& [url, pControl] : before)
        EXPECT_EQ(&control<ToolbarControl>(url.c_str()), pControl) << url << " is the same control";
    // Kept controls are neither unbound nor asked about again. That includes the zoom button,
    // which stays unbound without a second query.
    EXPECT_EQ(namesOf(log), (CallNames{{"queryDispatch", "vnd.qir.search:SearchOnWeb"},
                                       {"addStatusListener", "vnd.qir.search:SearchOnWeb"}}))
        << "only the new item binds";
    EXPECT_EQ(dispatch->listeners.size(), 5u);
    EXPECT_TRUE(control<SearchBox>(SEARCH_TEXT).typeText(ascii("kept")));
}

TEST_F(ToolbarTest, AnItemThatChangesOrGoesLosesItsControlWhichIsUnboundBeforeNewOnesBind) {
    // Each case gives the new items and, by command URL, how many listeners should be removed and
    // added when they replace the standard ones.
    const struct {
        const char* name;
        std::vector<Sequence<PropertyValue>> items;
        std::map<std::string, int> removed;
        std::map<std::string, int> added;
    } cases[] = {
        {"the toggle button goes", itemsWithout(4), {{TOGGLE, 1}}, {}},
        {"the separator goes", itemsWithout(2), {}, {}},
        {"the same items again", itemsWithout(99), {}, {}},
        {"a new label",
         [] {
             // The command stays the same, yet a new label alone is enough to have the control
             // replaced.
             auto items = searchToolbarItems();
             items[0] = buttonItem(LOGO, "ImageButton", "Logo");
             return items;
         }(),
         {{LOGO, 1}},
         {{LOGO, 1}}},
        {"another kind of button",
         [] {
             // Without a control type this is a plain button under the toggle's URL, so keeping a
             // control by URL alone would leave the wrong kind in place.
             auto items = searchToolbarItems();
             items[4] = buttonItem(TOGGLE, nullptr, TOGGLE);
             return items;
         }(),
         {{TOGGLE, 1}},
         {{TOGGLE, 1}}},
        {"another kind of control",
         [] {
             auto items = searchToolbarItems();
             items[1] = buttonItem(SEARCH_TEXT, "ImageButton", SEARCH_TEXT);
             return items;
         }(),
         {{SEARCH_TEXT, 1}},
         {{SEARCH_TEXT, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the controls of the previous case. Otherwise build() would keep those whose items
        // are unchanged, and a case would not start from a freshly bound toolbar.
        controls.unbindAll();
        build();
        controls.update(c.items, frame);
        EXPECT_EQ(countsOf(log, "removeStatusListener"), c.removed);
        EXPECT_EQ(countsOf(log, "addStatusListener"), c.added);
        // From the first registration onwards there must be no removal. If nothing was added,
        // firstAdd is the end of the log and the check holds for the empty range.
        const auto firstAdd = std::find_if(log.begin(), log.end(), [](const Call& call) {
            return call.what == "addStatusListener";
        });
        EXPECT_TRUE(std::none_of(firstAdd, log.end(), [](const Call& call) {
            return call.what == "removeStatusListener";
        })) << "the old control is unbound before the new one binds";
        // The map sizes stand for numbers of calls, which works because the counts in the table
        // are all 1. With the toggle gone this is 4 - 1 + 0 = 3; with a new label it is 4 - 1 + 1
        // = 4.
        EXPECT_EQ(dispatch->listeners.size(), 4u - c.removed.size() + c.added.size());
    }
}

TEST_F(ToolbarTest, UnbindingRemovesEveryListenerBeforeTheControlsGo) {
    build();
    controls.unbindAll();
    // The zoom button is missing because it never registered, and the log size below shows that
    // nothing else was called.
    EXPECT_EQ(countsOf(log, "removeStatusListener"),
              (std::map<std::string, int>{
                  {LOGO, 1}, {SEARCH_TEXT, 1}, {SEARCH_EXECUTE, 1}, {TOGGLE, 1}}));
    EXPECT_EQ(log.size(), 4u);
    EXPECT_TRUE(dispatch->listeners.empty());
    EXPECT_EQ(controls.size(), 0u);
}

TEST_F(ToolbarTest, AControlLetGoWhileTheToolbarBindsStaysUnbound) {
    // The first registration changes the toolbar's items, as a component may through the host.
    bool bChanged = false;
    dispatch->onAdd = [&](const Reference<XStatusListener>&, const URL&) {
        // exchange sets the flag before the nested update starts. That update registers controls
        // too and so comes back into this hook, where it now returns at once instead of recursing
        // without end.
        if (std::exchange(bChanged, true))
            return;
        controls.update(itemsWithout(1), frame); // without the search box
    };
    // When the nested update returns, this one is still in the middle of its own items. It must
    // not go on to bind the search box that has been dropped, nor register a second time what the
    // nested update has bound.
    controls.update(searchToolbarItems(), frame);
    EXPECT_EQ(controls.find(ascii(SEARCH_TEXT)), nullptr);
    EXPECT_EQ(countsOf(log, "addStatusListener"),
              (std::map<std::string, int>{{LOGO, 1}, {SEARCH_EXECUTE, 1}, {TOGGLE, 1}}));
    EXPECT_EQ(dispatch->listeners.size(), 3u);
}

TEST_F(ToolbarTest, AToolbarThatGoesLeavesNothingAliveThoughItsDispatchObjectHeldItsControls) {
    // Taken after the fixture has made its own objects, so only those created in the block below
    // can change the count.
    const std::int64_t nLiveBefore = getLiveObjectCount();
    {
        // Locals go in reverse order: frame, toolbar, dispatch object, log. The toolbar is thus
        // destroyed while the dispatch object still holds its controls, and the log outlives
        // everything that writes to it.
        CallLog ownLog;
        Reference<RecordingDispatch> xDispatch(new RecordingDispatch(ownLog));
        ToolbarControls toolbar(host.host().context, ascii(SEARCH_TOOLBAR_URL));
        Reference<RecordingFrame> xFrame(new RecordingFrame(ownLog, xDispatch));
        toolbar.update(searchToolbarItems(), xFrame);
        toolbar.find<SearchBox>(ascii(SEARCH_TEXT))->typeText(ascii("leak"));
        EXPECT_TRUE(toolbar.find<SearchBox>(ascii(SEARCH_TEXT))->pressEnter());
    }
    EXPECT_EQ(getLiveObjectCount(), nLiveBefore);
}

TEST_F(ToolbarTest, ADispatchObjectThatGoesAwayUnbindsItsControls) {
    build();
    // A copy, so that both loops visit the same four controls whatever happens to the dispatch
    // object's own list meanwhile.
    const auto aListeners = dispatch->listeners;
    // The controls compare the source of the event with their dispatch object, so news of the
    // frame's end must leave them bound.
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
    // Logo and toggle are the registered ToolbarButtons, and both were told twice, once per
    // source: 2 x 2 = 4. The search controls do not count under this name.
    EXPECT_EQ(host.context().journal.count("ToolbarButton.disposing"), 4u);

    controls.unbindAll();
    EXPECT_TRUE(log.empty()) << "nothing left to unbind from";
}

TEST_F(ToolbarTest, WhatTheDispatchObjectRaisesIsJournaledAndGoesNoFurther) {
    // The build must still complete: a failed registration leaves its control unbound and disabled
    // but does not stop the ones after it.
    dispatch->failAdding = true;
    build();
    EXPECT_FALSE(control<ToolbarControl>(LOGO).isBound() ||
                 control<ToolbarControl>(LOGO).isEnabled());
    const std::vector<std::string> failures = journaled("ToolbarControl.callFailed");
    // One failure per registration attempt; the zoom button never gets as far as registering.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0], std::string(LOGO).append(" addStatusListener: no listeners today"));

    dispatch->failAdding = false;
    // Needed before building again, because an update keeps the controls of unchanged items and
    // would not try to bind them anew.
    controls.unbindAll();
    build();
    // Raised in the middle of the click, which must return false and not let the exception
    // through. The journal still holds the four earlier failures, so only its last entry is looked
    // at.
    dispatch->onDispatch = [] { throw IllegalArgumentException(ascii("bad search"), {}, 0); };
    EXPECT_FALSE(control<ToolbarButton>(TOGGLE).click());
    EXPECT_THAT(journaled("ToolbarControl.callFailed").back(),
                HasSubstr(std::string(TOGGLE).append(" dispatch: bad search")));
}

// A control's command URL and the host operation its statusChanged goes through. The operation's
// name is used both to arm the fault and to find the journal entry.
struct SeamCase {
    const char* commandUrl;
    const char* statusChanged;
};

TEST_F(ToolbarTest, EachKindIsToldItsStateThroughItsOwnHostOperation) {
    build();
    // The toggle is not listed, since it is a ToolbarButton like the logo and shares its
    // operation.
    const SeamCase cases[] = {{LOGO, "ToolbarButton.statusChanged"},
                              {SEARCH_TEXT, "SearchBox.statusChanged"},
                              {SEARCH_EXECUTE, "SearchButton.statusChanged"}};
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.commandUrl);
        // Unlike an exception from the dispatch object, which the control catches and journals, a
        // fault armed on the control's own operation has to reach the caller.
        host.context().faults.arm(c.statusChanged, RuntimeException(ascii("armed")));
        const FeatureStateEvent event = dispatch->event(c.commandUrl, false, Any(true));
        EXPECT_THROW(control<ToolbarControl>(c.commandUrl).statusChanged(event), RuntimeException)
            << "the fault reaches the component that called";
        // The event asked for a check mark, so its absence shows that the fault struck before any
        // state was applied.
        EXPECT_FALSE(control<ToolbarControl>(c.commandUrl).isChecked());
        const auto entries = host.context().journal.entries(c.statusChanged);
        // The entry is there although the call threw, so the operation is journaled before the
        // fault is raised. It is an ASSERT because the next line reads the first entry.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].detail, c.commandUrl);
    }
}

} // namespace
