// SPDX-License-Identifier: Apache-2.0
#include "ToolbarTesting.hxx"

#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>

#include <gmock/gmock.h>

using namespace controls_testing;
using namespace vost;
using namespace workbench;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Tests how toolbar controls obey the status events of their dispatch object: flags that enable or
// check a control, and commands that edit the search history or the search button's list. The
// fixture builds the toolbar, sends events through the recording dispatch object and reads the
// controls' contents back as UTF-8 for comparison. The parameterised part hands a control one
// event it has to refuse, then checks the journal and that the earlier contents are still there.
std::vector<std::string> utf8(const std::vector<OUString>& texts) {
    std::vector<std::string> result;
    for (const OUString& text : texts)
        result.push_back(text.toUtf8());
    return result;
}

class ControlCommandsTest : public ToolbarTest {
protected:
    void SetUp() override { build(); }
    // Sends Pos as a 32-bit number and Text as a string, because the control refuses an argument
    // of another type instead of converting it.
    void insertEntry(std::int32_t nPos, const char* pText) {
        dispatch->sendCommand(
            SEARCH_TEXT, "InsertEntry",
            {namedValue("Pos", Any(nPos)), namedValue("Text", Any(ascii(pText)))});
    }
    void removeEntryText(const char* pText) {
        dispatch->sendCommand(SEARCH_TEXT, "RemoveEntryText",
                              {namedValue("Text", Any(ascii(pText)))});
    }
    std::vector<std::string> history() { return utf8(control<SearchBox>(SEARCH_TEXT).entries()); }
};

TEST_F(ControlCommandsTest, TheSearchBoxInsertsAndRemovesHistoryEntriesAsTold) {
    insertEntry(0, "older");
    insertEntry(0, "newer");
    // A position past the end appends: the list has two entries here, so this one becomes the
    // third.
    insertEntry(99, "appended");
    insertEntry(1, "middle");
    EXPECT_THAT(history(), ElementsAre("newer", "middle", "older", "appended"));

    removeEntryText("older");
    // Removing a text that is not in the history does nothing and, as the last check shows, is not
    // journaled as ignored either.
    removeEntryText("never searched");
    // Duplicates are allowed: the list is now middle, newer, middle, appended. Removal takes only
    // the first match, which leaves newer, middle, appended.
    insertEntry(0, "middle");
    removeEntryText("middle");
    EXPECT_THAT(history(), ElementsAre("newer", "middle", "appended")) << "the first one goes";
    EXPECT_TRUE(journaled("ToolbarControl.ignored").empty());
}

TEST_F(ControlCommandsTest, TheSearchBoxKeepsTheNewestEntriesUpToItsLimit) {
    std::vector<std::string> newestFirst;
    // Goes two past the limit. Every entry is inserted at the front, so the two oldest, "0" and
    // "1", are pushed off the end.
    for (int i = 0; i < static_cast<int>(SearchBox::HISTORY_LIMIT) + 2; ++i) {
        insertEntry(0, std::to_string(i).c_str());
        newestFirst.insert(newestFirst.begin(), std::to_string(i));
    }
    newestFirst.resize(SearchBox::HISTORY_LIMIT);
    EXPECT_THAT(history(), ElementsAreArray(newestFirst));

    // The list is full, so this position lies just past its last entry: the text is added there
    // and then cut off by the limit, and no older entry has to make room.
    insertEntry(SearchBox::HISTORY_LIMIT, "oldest of all");
    EXPECT_THAT(history(), ElementsAreArray(newestFirst)) << "appended and dropped at once";
}

TEST_F(ControlCommandsTest, TheSearchButtonShowsItsListAndTheCheckedEntry) {
    SearchButton& button = control<SearchButton>(SEARCH_EXECUTE);
    const auto setList = [this](Sequence<OUString> lList) {
        dispatch->sendCommand(SEARCH_EXECUTE, "SetList", {namedValue("List", Any(lList))});
    };
    setList({ascii("Web"), ascii("Desktop"), ascii("Document")});
    EXPECT_THAT(utf8(button.entries()), ElementsAre("Web", "Desktop", "Document"));
    EXPECT_FALSE(button.checkedEntry().has_value());

    // Positions count from zero, so this checks "Document", the third entry.
    dispatch->sendCommand(SEARCH_EXECUTE, "CheckItemPos", {namedValue("Pos", Any(2))});
    EXPECT_EQ(button.checkedEntry(), 2u);

    // "Document" is still in the new list, now at position 1, but the check mark does not follow
    // it.
    setList({ascii("Web"), ascii("Document")});
    EXPECT_THAT(utf8(button.entries()), ElementsAre("Web", "Document"));
    EXPECT_FALSE(button.checkedEntry().has_value()) << "a new list has nothing checked";
}

TEST_F(ControlCommandsTest, EveryControlShowsTheEnabledAndCheckedStateItIsTold) {
    // The zoom button is left out because nobody executes its command, so it is never bound and is
    // sent no state.
    for (const char* pUrl : {LOGO, SEARCH_TEXT, SEARCH_EXECUTE, TOGGLE}) {
        SCOPED_TRACE(pUrl);
        const ToolbarControl& shown = control<ToolbarControl>(pUrl);
        // Disables and checks in one event, to show that the two flags do not depend on each
        // other.
        dispatch->send(dispatch->event(pUrl, false, Any(true)));
        EXPECT_FALSE(shown.isEnabled());
        EXPECT_TRUE(shown.isChecked());
        dispatch->send(dispatch->event(pUrl, true, Any()));
        EXPECT_TRUE(shown.isEnabled());
        EXPECT_TRUE(shown.isChecked()) << "an event without State leaves it";
        dispatch->send(dispatch->event(pUrl, true, Any(false)));
        EXPECT_FALSE(shown.isChecked());
    }
}

// One event and the control that is handed it. The event is a function because it needs the
// recording dispatch object, which exists only once the fixture is set up. The URL names the
// receiver, which may differ from the command the event is about.
struct IgnoredCase {
    const char* name;
    const char* commandUrl;
    std::function<FeatureStateEvent(RecordingDispatch&)> event;
    const char* journaled; // after the control's command URL and a blank
};

// Only builds the event, with the command as its State; the test itself passes it on.
FeatureStateEvent commandEvent(RecordingDispatch& rDispatch, const char* pUrl, const char* pCommand,
                               std::initializer_list<NamedValue> arguments) {
    return rDispatch.event(pUrl, false, Any(ControlCommand{ascii(pCommand), arguments}));
}

/// A status event the control named cannot obey: it changes nothing, not even the enabled
/// state (every case sends "disabled"), and the host journals why.
const IgnoredCase IGNORED_CASES[] = {
    {"InsertEntryWithoutPos", SEARCH_TEXT,
     [](RecordingDispatch& d) {
         return commandEvent(d, SEARCH_TEXT, "InsertEntry", {namedValue("Text", Any(ascii("a")))});
     },
     "InsertEntry: argument \"Pos\" is missing"},
    {"InsertEntryWithATextPos", SEARCH_TEXT,
     [](RecordingDispatch& d) {
         // The text "0" would read as a valid position, but the control checks the type and does
         // not convert.
         return commandEvent(
             d, SEARCH_TEXT, "InsertEntry",
             {namedValue("Pos", Any(ascii("0"))), namedValue("Text", Any(ascii("a")))});
     },
     "InsertEntry: argument \"Pos\" is not a long"},
    {"InsertEntryBeforeTheFirst", SEARCH_TEXT,
     [](RecordingDispatch& d) {
         // Unlike a position past the end, which appends, a negative one is refused.
         return commandEvent(d, SEARCH_TEXT, "InsertEntry",
                             {namedValue("Pos", Any(-1)), namedValue("Text", Any(ascii("a")))});
     },
     "InsertEntry: position -1 is before the first entry"},
    {"RemoveEntryTextOfANumber", SEARCH_TEXT,
     [](RecordingDispatch& d) {
         return commandEvent(d, SEARCH_TEXT, "RemoveEntryText", {namedValue("Text", Any(7))});
     },
     "RemoveEntryText: argument \"Text\" is not a string"},
    {"ACommandOfAnotherKind", SEARCH_TEXT,
     [](RecordingDispatch& d) {
         // The command exists, but it is the search button that obeys it, not the search box.
         return commandEvent(d, SEARCH_TEXT, "CheckItemPos", {namedValue("Pos", Any(0))});
     },
     "CheckItemPos: not a command of this control"},
    {"CheckItemPosPastTheList", SEARCH_EXECUTE,
     [](RecordingDispatch& d) {
         // The test gives the button two entries, so 2 is the first position that is out of range.
         return commandEvent(d, SEARCH_EXECUTE, "CheckItemPos", {namedValue("Pos", Any(2))});
     },
     "CheckItemPos: position 2 is not in a list of 2"},
    {"SetListOfNumbers", SEARCH_EXECUTE,
     [](RecordingDispatch& d) {
         // The type of the elements counts too, so a sequence of numbers is not taken for a list
         // of texts.
         return commandEvent(d, SEARCH_EXECUTE, "SetList",
                             {namedValue("List", Any(Sequence<std::int32_t>{1, 2}))});
     },
     "SetList: argument \"List\" is not a []string"},
    {"ACommandToAButton", TOGGLE,
     [](RecordingDispatch& d) { return commandEvent(d, TOGGLE, "SetList", {}); },
     "SetList: not a command of this control"},
    {"AStateOfAnotherType", LOGO,
     [](RecordingDispatch& d) { return d.event(LOGO, false, Any(std::int16_t(1))); },
     "statusChanged: a State of type short"},
    {"AnEventForAnotherCommand", TOGGLE,
     [](RecordingDispatch& d) { return d.event(LOGO, false, Any(true)); },
     "statusChanged: an event for vnd.qir.search:SearchLogo"},
};

class IgnoredCommandTest : public ControlCommandsTest,
                           public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredCommandTest, IsJournaledAndChangesNothing) {
    const IgnoredCase& c = GetParam();
    // Gives the controls something to lose: one history entry and a list of two with the second
    // checked. An event obeyed even in part would show up in the checks below.
    insertEntry(0, "kept");
    dispatch->sendCommand(SEARCH_EXECUTE, "SetList",
                          {namedValue("List", Any(Sequence<OUString>{ascii("A"), ascii("B")}))});
    dispatch->sendCommand(SEARCH_EXECUTE, "CheckItemPos", {namedValue("Pos", Any(1))});

    // Called directly, so the case alone decides who gets the event: in AnEventForAnotherCommand
    // the toggle is handed one that names the logo.
    control<ToolbarControl>(c.commandUrl).statusChanged(c.event(*dispatch.get()));

    // Exactly one entry is expected, which also proves that the commands used for the preparation
    // were obeyed.
    EXPECT_THAT(journaled("ToolbarControl.ignored"),
                ElementsAre(std::string(c.commandUrl).append(" ").append(c.journaled)));
    EXPECT_TRUE(control<ToolbarControl>(c.commandUrl).isEnabled());
    EXPECT_FALSE(control<ToolbarControl>(c.commandUrl).isChecked());
    EXPECT_THAT(history(), ElementsAre("kept"));
    EXPECT_THAT(utf8(control<SearchButton>(SEARCH_EXECUTE).entries()), ElementsAre("A", "B"));
    EXPECT_EQ(control<SearchButton>(SEARCH_EXECUTE).checkedEntry(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Controls, IgnoredCommandTest, ::testing::ValuesIn(IGNORED_CASES),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ControlCommandsTest, AnEventAfterUnbindingIsJournaledAndChangesNothing) {
    // Listeners stand in the order the controls registered: the logo is 0 and the search box 1. It
    // has to be fetched before unbind(), which removes it from this list.
    const Reference<XStatusListener> xBox = dispatch->listeners[1].control;
    ToolbarControl& box = control<ToolbarControl>(SEARCH_TEXT);
    box.unbind();
    // Would both enable and check the box if it were obeyed, so the two flags below reveal either
    // effect.
    xBox->statusChanged(dispatch->event(SEARCH_TEXT, true, Any(true)));
    EXPECT_FALSE(box.isChecked() || box.isEnabled());
    EXPECT_THAT(
        journaled("ToolbarControl.ignored"),
        ElementsAre(std::string(SEARCH_TEXT).append(" statusChanged: the control is not bound")));
}

} // namespace
