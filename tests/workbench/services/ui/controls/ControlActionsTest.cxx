// SPDX-License-Identifier: Apache-2.0
#include "ToolbarTesting.hxx"

#include <ToolbarResources.hxx>

#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>

#include <gmock/gmock.h>

using namespace controls_testing;
using namespace vost;
using namespace workbench;
using ::testing::ElementsAre;
using testing_support::SEARCH_TOOLBAR_URL;

namespace {

/// "<what> <command URL>" of each call, with the "Text" it carried, if any.
std::vector<std::string> callsOf(const CallLog& log) {
    std::vector<std::string> calls;
    for (const Call& call : log) {
        std::string line = call.what;
        line.append(" ").append(call.url.Complete.toUtf8());
        // A dispatch carrying Text "Document" reads "dispatch vnd.qir.search:SearchExecute
        // Text=Document"; without arguments the line ends after the URL.
        for (const PropertyValue& arg : call.args)
            line.append(" ")
                .append(arg.Name.toUtf8())
                .append("=")
                .append(arg.Value.get<OUString>().toUtf8());
        // The event name is written once per named value, so a control event without information
        // would show no event name.
        for (const NamedValue& info : call.information)
            line.append(" ")
                .append(call.event)
                .append(" ")
                .append(info.Name.toUtf8())
                .append("=")
                .append(info.Value.get<OUString>().toUtf8());
        calls.push_back(std::move(line));
    }
    return calls;
}

// Gives the search button two entries on top of the built toolbar, so positions 0 and 1 can be
// chosen and 2 is the first one out of range. The tests compare the log as a whole, so it has to
// be empty when SetUp ends.
class ControlActionsTest : public ToolbarTest {
protected:
    void SetUp() override {
        build();
        dispatch->sendCommand(
            SEARCH_EXECUTE, "SetList",
            {namedValue("List", Any(Sequence<OUString>{ascii("Web"), ascii("Document")}))});
    }
};

TEST_F(ControlActionsTest, TypingReportsEveryChangeOfTheTextAndEnterDispatchesWithoutArguments) {
    SearchBox& box = control<SearchBox>(SEARCH_TEXT);
    // Two characters but three UTF-16 units: the second is a surrogate pair. Two events are
    // expected, so the box must never report the text with half a pair in it.
    EXPECT_TRUE(box.typeText(OUString::fromUtf8("a\xF0\x9F\x94\x8D")));
    EXPECT_TRUE(box.replaceText(ascii("moon")));
    // The dispatch carries no text; the receiver has already had it through the TextChanged
    // events, the last of which said "moon".
    EXPECT_TRUE(box.pressEnter());
    EXPECT_EQ(box.text().toUtf8(), "moon");
    EXPECT_THAT(callsOf(log),
                ElementsAre("controlEvent vnd.qir.search:SearchText TextChanged Text=a",
                            "controlEvent vnd.qir.search:SearchText TextChanged "
                            "Text=a\xF0\x9F\x94\x8D",
                            "controlEvent vnd.qir.search:SearchText TextChanged Text=moon",
                            "dispatch vnd.qir.search:SearchText"))
        << "a character outside the basic plane is typed whole";
    EXPECT_EQ(log.back().url.Path.toUtf8(), "SearchText");
}

TEST_F(ControlActionsTest, PastingAddsTheWholeTextInOneReportedChange) {
    SearchBox& box = control<SearchBox>(SEARCH_TEXT);
    EXPECT_TRUE(box.replaceText(OUString::fromUtf8("Mün")));
    // Six characters arrive in one event that holds the old text and the new; typing them would
    // report six times.
    EXPECT_TRUE(box.pasteText(OUString::fromUtf8("chen \xF0\x9F\x94\x8D")));
    EXPECT_EQ(box.text().toUtf8(), "München \xF0\x9F\x94\x8D");
    EXPECT_THAT(callsOf(log),
                ElementsAre("controlEvent vnd.qir.search:SearchText TextChanged Text=Mün",
                            "controlEvent vnd.qir.search:SearchText TextChanged "
                            "Text=München \xF0\x9F\x94\x8D"));
}

TEST_F(ControlActionsTest, PickingAnEarlierSearchTakesItAsTheText) {
    dispatch->sendCommand(SEARCH_TEXT, "InsertEntry",
                          {namedValue("Pos", Any(0)), namedValue("Text", Any(ascii("earlier")))});
    SearchBox& box = control<SearchBox>(SEARCH_TEXT);
    // The history holds one entry, so position 1 is refused. The single event expected below also
    // shows that a refused choice reports nothing.
    EXPECT_FALSE(box.chooseEntry(1));
    EXPECT_TRUE(box.chooseEntry(0));
    EXPECT_EQ(box.text().toUtf8(), "earlier");
    EXPECT_THAT(callsOf(log),
                ElementsAre("controlEvent vnd.qir.search:SearchText TextChanged Text=earlier"));
}

TEST_F(ControlActionsTest, ADispatchObjectWithoutControlEventsIsNotSentThem) {
    CallLog ownLog;
    // The false argument gives a dispatch object that takes no control events, so this test needs
    // its own toolbar, frame and log instead of the fixture's.
    Reference<RecordingDispatch> xDispatch(new RecordingDispatch(ownLog, false));
    Reference<RecordingFrame> xFrame(new RecordingFrame(ownLog, xDispatch));
    ToolbarControls toolbar(host.host().context, ascii(SEARCH_TOOLBAR_URL));
    toolbar.update(searchToolbarItems(), xFrame);
    // Binding has already logged queryDispatch and addStatusListener calls; they are dropped so
    // that only the actions below are compared.
    ownLog.clear();
    SearchBox& box = *toolbar.find<SearchBox>(ascii(SEARCH_TEXT));
    EXPECT_TRUE(box.typeText(ascii("ab")));
    EXPECT_TRUE(box.pressEnter());
    EXPECT_THAT(callsOf(ownLog), ElementsAre("dispatch vnd.qir.search:SearchText"));
    // The box must leave the events out, not try them and have the failure journaled.
    EXPECT_TRUE(journaled("ToolbarControl.callFailed").empty());
}

TEST_F(ControlActionsTest, TheSearchButtonDispatchesTheTextOfTheEntryChosenOrChecked) {
    SearchButton& button = control<SearchButton>(SEARCH_EXECUTE);
    // Nothing is checked yet, so this press carries no Text. Choosing entry 1 dispatches at once
    // and also checks it, which is why the press after it repeats "Document".
    EXPECT_TRUE(button.press());
    EXPECT_FALSE(button.chooseEntry(2));
    EXPECT_TRUE(button.chooseEntry(1));
    EXPECT_EQ(button.checkedEntry(), 1u);
    EXPECT_TRUE(button.press());
    EXPECT_THAT(callsOf(log), ElementsAre("dispatch vnd.qir.search:SearchExecute",
                                          "dispatch vnd.qir.search:SearchExecute Text=Document",
                                          "dispatch vnd.qir.search:SearchExecute Text=Document"));
}

TEST_F(ControlActionsTest, ButtonsDispatchTheirCommandWithoutArgumentsWhenClicked) {
    EXPECT_TRUE(control<ToolbarButton>(LOGO).click());
    EXPECT_TRUE(control<ToolbarButton>(TOGGLE).click());
    // No dispatch object was found for this command when the toolbar was bound, so the click
    // returns false and adds no third call to the log.
    EXPECT_FALSE(control<ToolbarButton>(ZOOM).click()) << "nobody executes it";
    EXPECT_THAT(callsOf(log), ElementsAre("dispatch vnd.qir.search:SearchLogo",
                                          "dispatch vnd.qir.search:ToggleTrevikBar"));
}

// One user action and the control it works on. The action takes the whole toolbar because the
// table is built before any fixture, and so any control, exists. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits or underscores.
struct ActionCase {
    const char* name;
    const char* commandUrl;
    std::function<bool(const ToolbarControls&)> act;
};

// The toolbar must hold a control of this type under the URL, because the result of find is
// dereferenced at once.
template <class Control> Control& in(const ToolbarControls& controls, const char* pUrl) {
    return *controls.find<Control>(ascii(pUrl));
}

// The actions would succeed on an enabled control: entry 0, for instance, exists in the list from
// SetUp. A refusal can therefore only come from the disabled state.
const ActionCase ACTION_CASES[] = {
    {"Typing", SEARCH_TEXT,
     [](const auto& c) { return in<SearchBox>(c, SEARCH_TEXT).typeText(ascii("x")); }},
    {"Pasting", SEARCH_TEXT,
     [](const auto& c) { return in<SearchBox>(c, SEARCH_TEXT).pasteText(ascii("x")); }},
    {"ReplacingTheText", SEARCH_TEXT,
     [](const auto& c) { return in<SearchBox>(c, SEARCH_TEXT).replaceText(ascii("x")); }},
    {"PressingEnter", SEARCH_TEXT,
     [](const auto& c) { return in<SearchBox>(c, SEARCH_TEXT).pressEnter(); }},
    {"PressingTheSearchButton", SEARCH_EXECUTE,
     [](const auto& c) { return in<SearchButton>(c, SEARCH_EXECUTE).press(); }},
    {"ChoosingASearchType", SEARCH_EXECUTE,
     [](const auto& c) { return in<SearchButton>(c, SEARCH_EXECUTE).chooseEntry(0); }},
    {"ClickingTheLogo", LOGO, [](const auto& c) { return in<ToolbarButton>(c, LOGO).click(); }},
    {"ClickingTheToggle", TOGGLE,
     [](const auto& c) { return in<ToolbarButton>(c, TOGGLE).click(); }},
};

class DisabledControlTest : public ControlActionsTest,
                            public ::testing::WithParamInterface<ActionCase> {};

TEST_P(DisabledControlTest, DoesNothingWhenWorked) {
    const ActionCase& c = GetParam();
    // The empty State leaves the check mark as it was, so this event does no more than disable the
    // control.
    dispatch->send(dispatch->event(c.commandUrl, false, Any()));
    log.clear();
    EXPECT_FALSE(c.act(controls));
    EXPECT_TRUE(log.empty());
    // Both search controls are looked at whatever the case, to show that no action changed the
    // text or the check mark before it was refused.
    EXPECT_TRUE(control<SearchBox>(SEARCH_TEXT).text().isEmpty());
    EXPECT_FALSE(control<SearchButton>(SEARCH_EXECUTE).checkedEntry().has_value());
}

INSTANTIATE_TEST_SUITE_P(Controls, DisabledControlTest, ::testing::ValuesIn(ACTION_CASES),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ControlActionsTest, AControlWhoseFrameIsGoneDoesNotDispatch) {
    // The fixture still holds the dispatch object, so it is the missing frame alone that stops the
    // click. It also shows that the control does not keep its frame alive.
    frame.clear();
    EXPECT_FALSE(control<ToolbarButton>(LOGO).click());
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlActionsTest, AControlSurvivesItsToolbarGoingWhileItDispatches) {
    // The toolbar lets go of its controls while click() is still running on one of them. The
    // control has to stay alive until that call returns, and the reference below must not be used
    // after it.
    dispatch->onDispatch = [this] { controls.unbindAll(); };
    ToolbarButton& toggle = control<ToolbarButton>(TOGGLE);
    EXPECT_TRUE(toggle.click());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().what, "dispatch");
    EXPECT_EQ(log.back().url.Complete.toUtf8(), TOGGLE);
    EXPECT_TRUE(dispatch->listeners.empty());
}

} // namespace
