// SPDX-License-Identifier: Apache-2.0
// Working the search toolbar: typing, Enter, the search button's list, the logo; which URL
// reaches the shell-execute service, which host command runs, and what the box's list is told.
#include "ToolbarFixture.hxx"

#include <services/core/ServiceManager.hxx>
#include <services/system/SystemServices.hxx>

#include <vost/Exceptions.hxx>
#include <vost/frame/ControlEvent.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace vost;
using dispatch_test::commandURL;
using toolbar_test::BoundToolbar;
using toolbar_test::describe;
using toolbar_test::namedValue;
using toolbar_test::property;
using toolbar_test::RecordingStatusListener;

namespace {

using Strings = std::vector<std::string>;

const std::string WEB_SEARCH = "https://duckduckgo.com/?q=";
const std::string START_PAGE = "https://duckduckgo.com/";

// Takes the term already percent-encoded, so each test spells out the encoding it expects instead
// of computing it.
std::string webSearchFor(const std::string& rEncodedTerm) { return WEB_SEARCH + rEncodedTerm; }
// The term stands between the quotes as typed, without the encoding of the web search.
std::string documentSearchFor(const std::string& rTerm) {
    return ".kiv:ExecuteSearch [SearchItem.SearchString=\"" + rTerm + "\"]";
}
// Removing the text first and then inserting it at 0 moves a repeated term to the top without
// listing it twice. "enabled" and the command form are the notation of describe().
Strings historyOf(const std::string& rTerm) {
    return {"enabled RemoveEntryText(Text='" + rTerm + "')",
            "enabled InsertEntry(Pos=0, Text='" + rTerm + "')"};
}
// A choice in the button's list arrives as the label shown, not as the name of the type.
Sequence<PropertyValue> chosen(const char* pLabel) {
    return Sequence<PropertyValue>{property("Text", Any(OUString::fromUtf8(pLabel)))};
}

// Each test drives `m_aToolbar` with text, Enter or a chosen label and then checks three outlets:
// launched URLs, host commands and the events `m_xBox` was sent for the box's list.
class ControlDispatchSearchTest : public toolbar_test::ToolbarFixture {
protected:
    void SetUp() override {
        // Comes before the toolbar is bound, because a bound toolbar goes on with its own search
        // type even when the stored one is emptied later.
        storeSearchType("SearchWeb");
        m_aToolbar = bindToolbar(textFrame("hello world"));
        m_xBox = listen(m_aToolbar, "SearchText");
        // Forgets the calls made by binding, so the tests count only what they cause.
        context().journal.clear();
    }
    void TearDown() override {
        // Registers the system services anew, since one test replaces the shell service with one
        // that gives nothing.
        workbench::registerSystemServices(serviceManager());
        // The listener and the toolbar let go of their objects before the base class takes its
        // part down.
        m_xBox.clear();
        m_aToolbar = {};
        ToolbarFixture::TearDown();
    }
    // Sends a raw event, so that a test can vary the path, the event name, the information and the
    // protocol one at a time.
    void sendControlEvent(const char* pPath, const char* pEvent,
                          const Sequence<NamedValue>& aInformation,
                          const char* pProtocol = "vnd.qir.search:") {
        ControlEvent aEvent;
        aEvent.aURL = commandURL(pPath, pProtocol);
        aEvent.Event = OUString::createFromAscii(pEvent);
        aEvent.aInformation = aInformation;
        // The toolbar's dispatch object also receives the box's events; if it did not offer that
        // interface, the query would throw.
        Reference<XControlNotificationListener>(m_aToolbar.dispatch, UNO_QUERY_THROW)
            ->controlEvent(aEvent);
    }

    BoundToolbar m_aToolbar;
    Reference<RecordingStatusListener> m_xBox;
};

TEST_F(ControlDispatchSearchTest, EnterSearchesTheWebForTheTypedTextAndMovesItToTheTop) {
    type(m_aToolbar, "R&D + more");
    run(m_aToolbar, "SearchText");
    type(m_aToolbar, "caf\xC3\xA9");
    run(m_aToolbar, "SearchText");
    type(m_aToolbar, "R&D + more");
    run(m_aToolbar, "SearchText");

    // In the first URL "&" becomes %26, the spaces %20 and "+" %2B; the accented letter of the
    // second goes out as its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(launchedURLs(),
              (Strings{webSearchFor("R%26D%20%2B%20more"), webSearchFor("caf%C3%A9"),
                       webSearchFor("R%26D%20%2B%20more")}));
    // Two commands per search, six in all. The repeated term is removed and inserted again like a
    // new one.
    Strings aHistory;
    for (const char* pTerm : {"R&D + more", "caf\xC3\xA9", "R&D + more"})
        for (const std::string& rCommand : historyOf(pTerm))
            aHistory.push_back(rCommand);
    EXPECT_EQ(describe(m_xBox->events()), aHistory);
    EXPECT_TRUE(hostCommands().empty());
}

TEST_F(ControlDispatchSearchTest, OnlyTheTextOfTheBoxsOwnTextChangedEventIsKept) {
    // Each row differs in one point from an event that is taken over. The search for a Text entry
    // is case-sensitive and ends at the first match, even when that holds no string; a later Text
    // is then not used.
    const struct {
        const char* name;
        const char* path;
        const char* event;
        Sequence<NamedValue> information;
        const char* protocol;
        // The term that Enter should search for: the event's own text if it was taken over,
        // otherwise "kept".
        const char* searched;
    } cases[] = {
        {"a new text",
         "SearchText",
         "TextChanged",
         {namedValue("Text", Any(OUString("changed")))},
         "vnd.qir.search:",
         "changed"},
        {"the first Text entry counts",
         "SearchText",
         "TextChanged",
         {namedValue("Other", Any(OUString("other"))), namedValue("Text", Any(OUString("first"))),
          namedValue("Text", Any(OUString("second")))},
         "vnd.qir.search:",
         "first"},
        {"a number",
         "SearchText",
         "TextChanged",
         {namedValue("Text", Any(std::int32_t{42}))},
         "vnd.qir.search:",
         "kept"},
        {"a first Text that is no string",
         "SearchText",
         "TextChanged",
         {namedValue("Text", Any(true)), namedValue("Text", Any(OUString("second")))},
         "vnd.qir.search:",
         "kept"},
        {"no Text",
         "SearchText",
         "TextChanged",
         {namedValue("text", Any(OUString("lower")))},
         "vnd.qir.search:",
         "kept"},
        {"another path",
         "SearchExecute",
         "TextChanged",
         {namedValue("Text", Any(OUString("path")))},
         "vnd.qir.search:",
         "kept"},
        {"another event",
         "SearchText",
         "TextChange",
         {namedValue("Text", Any(OUString("event")))},
         "vnd.qir.search:",
         "kept"},
        {"another protocol",
         "SearchText",
         "TextChanged",
         {namedValue("Text", Any(OUString("protocol")))},
         "vnd.other.search:",
         "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the box in every round. Without this, the text of an accepted event would still
        // be there when the next case expects "kept".
        type(m_aToolbar, "kept");
        sendControlEvent(c.path, c.event, c.information, c.protocol);
        context().journal.clear();
        run(m_aToolbar, "SearchText");
        EXPECT_EQ(launchedURLs(), Strings{webSearchFor(c.searched)});
    }
}

TEST_F(ControlDispatchSearchTest, AnEmptyBoxSearchesNothingAndLeavesTheListAlone) {
    // Covers the box before any typing; the lines below cover a text that was deleted again and a
    // choice in the button's list.
    run(m_aToolbar, "SearchText");
    type(m_aToolbar, "something");
    type(m_aToolbar, "");
    run(m_aToolbar, "SearchText");
    run(m_aToolbar, "SearchExecute", chosen("Search in Document"));

    EXPECT_TRUE(launchedURLs().empty());
    EXPECT_TRUE(hostCommands().empty());
    EXPECT_EQ(m_xBox->count(), 0u);
    // The choice is made and kept all the same.
    EXPECT_EQ(storedSearchType(), "SearchDocument");
}

TEST_F(ControlDispatchSearchTest, EnterSearchesTheBoxTextNotTheCommandsArgument) {
    type(m_aToolbar, "box");
    // The command carries a Text of its own, but the box is the only source of the term.
    run(m_aToolbar, "SearchText", chosen("argument"));
    EXPECT_EQ(launchedURLs(), Strings{webSearchFor("box")});
}

TEST_F(ControlDispatchSearchTest, TheSearchButtonChoosesStoresAndRunsTheSearchType) {
    const struct {
        const char* name;
        Sequence<PropertyValue> args;
        // The type in the store after the choice. Rows that keep the type expect the one chosen by
        // an earlier row, so their order matters.
        const char* stored;
        Strings launched;
        Strings hostCommands;
    } cases[] = {
        {"the document entry",
         chosen("Search in Document"),
         "SearchDocument",
         {},
         {documentSearchFor("term")}},
        {"the web entry", chosen("Search the Web"), "SearchWeb", {webSearchFor("term")}, {}},
        // The desktop search has no effect here, but the choice is made.
        {"the desktop entry", chosen("Search the Desktop"), "SearchDesktop", {}, {}},
        {"a label in other letter case keeps the type",
         chosen("search the web"),
         "SearchDesktop",
         {},
         {}},
        {"no Text keeps the type",
         {property("Other", Any(OUString("Search the Web")))},
         "SearchDesktop",
         {},
         {}},
        {"a Text that is no string keeps the type",
         {property("Text", Any(std::int32_t{2}))},
         "SearchDesktop",
         {},
         {}},
        {"the first Text counts",
         {property("Text", Any(OUString("Search in Document"))),
          property("Text", Any(OUString("Search the Web")))},
         "SearchDocument",
         {},
         {documentSearchFor("term")}},
    };
    type(m_aToolbar, "term");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store so that the check below sees a write made in this round. Rows that
        // keep the type still expect "SearchDesktop", which shows that the toolbar holds the type
        // itself and stores it again with each press.
        storeSearchType("");
        context().journal.clear();
        m_xBox->clear();
        run(m_aToolbar, "SearchExecute", c.args);
        EXPECT_EQ(storedSearchType(), c.stored);
        EXPECT_EQ(launchedURLs(), c.launched);
        EXPECT_EQ(hostCommands(), c.hostCommands);
        // The list is told in every round, also for the desktop search, which neither opens a URL
        // nor runs a host command.
        EXPECT_EQ(describe(m_xBox->events()), historyOf("term"));
    }
}

// The three labels are read before the choice is compared with any of them, whichever entry
// is chosen, so the host sees the same reads for every choice.
TEST_F(ControlDispatchSearchTest, TheSearchButtonReadsAllThreeLabelsBeforeItCompares) {
    // One choice for each label and one that fits none, so a comparison that stopped at the first
    // match would show up as a shorter list of reads.
    const char* const aChoices[] = {"Search the Web", "Search the Desktop", "Search in Document",
                                    "no such entry"};
    // The order counts as well: the reads below must come in exactly this sequence, each once.
    const Strings aAllLabels = {"SearchWeb", "SearchDesktop", "SearchDocument"};
    type(m_aToolbar, "term");
    for (const char* pChoice : aChoices) {
        SCOPED_TRACE(pChoice);
        context().journal.clear();
        run(m_aToolbar, "SearchExecute", chosen(pChoice));
        Strings aLabelsRead;
        for (const workbench::Journal::Entry& rEntry :
             context().journal.entries("ConfigurationAccess.getByName"))
            for (const std::string& rLabel : aAllLabels)
                if (rEntry.detail.ends_with(" " + rLabel))
                    aLabelsRead.push_back(rLabel);
        EXPECT_EQ(aLabelsRead, aAllLabels);
    }
}

TEST_F(ControlDispatchSearchTest, TheDocumentSearchSelectsTheNextOccurrenceInTheWindow) {
    // The test needs a window whose text and selection it knows, so it binds a second toolbar to
    // that window's frame.
    const workbench::TextWindow aWindow = openTextWindow({"one Two", "two one two"});
    const BoundToolbar aToolbar = bindToolbar(aWindow.frame);
    // Reads the view anew at each call and looks at its first span only.
    const auto selected = [&] {
        const workbench::TextSpan aSpan = aWindow.view->selectedSpans().front();
        return std::pair{aSpan.start, aSpan.end};
    };
    type(aToolbar, "two");
    run(aToolbar, "SearchExecute", chosen("Search in Document"));
    std::vector<std::pair<std::int32_t, std::int32_t>> aSelections{selected()};
    // The type chosen stays in force for Enter in the box; each search goes on from the last.
    for (int i = 0; i < 3; ++i) {
        run(aToolbar, "SearchText");
        aSelections.push_back(selected());
    }
    // Positions run on through both paragraphs with one place for the break: "Two" is 4 to 7, the
    // second paragraph starts at 8, and its last "two" is 16 to 19. The fourth search wraps round
    // to the first match; letter case makes no difference.
    EXPECT_EQ(aSelections, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                               {4, 7}, {8, 11}, {16, 19}, {4, 7}}));
    // The toolbar sends the same command each time, so moving on to the next match is the host's
    // work from the current selection.
    EXPECT_EQ(hostCommands(), Strings(4, documentSearchFor("two")));
    EXPECT_TRUE(launchedURLs().empty());
}

TEST_F(ControlDispatchSearchTest, ATypeOutsideTheThreeSearchesNothingButUpdatesTheList) {
    type(m_aToolbar, "term");
    // The three valid types are 1 to 3; 0 and 4 lie right beside them. The method is called
    // directly because the button and Enter do not lead to such a number.
    for (const std::int32_t nType : {0, 4, -1}) {
        SCOPED_TRACE(nType);
        m_xBox->clear();
        m_aToolbar.control->executeSearch(nType);
        EXPECT_EQ(describe(m_xBox->events()), historyOf("term"));
    }
    EXPECT_TRUE(launchedURLs().empty());
    EXPECT_TRUE(hostCommands().empty());
}

TEST_F(ControlDispatchSearchTest, TheDesktopSearchAsksForTheWindowAndOpensNothing) {
    type(m_aToolbar, "term");
    run(m_aToolbar, "SearchExecute", chosen("Search the Desktop"));
    // The request for the window is the one visible trace of a desktop search.
    EXPECT_EQ(context().journal.count("Frame.getContainerWindow"), 1u);
    EXPECT_TRUE(launchedURLs().empty());
    EXPECT_EQ(describe(m_xBox->events()), historyOf("term"));

    context().faults.arm("Frame.getContainerWindow", RuntimeException(OUString("no window")));
    m_xBox->clear();
    // The desktop type is still in force, so Enter asks for the window again. The exception leaves
    // through the dispatch before the list is told, which shows that the search runs first.
    EXPECT_THROW(run(m_aToolbar, "SearchText"), RuntimeException);
    EXPECT_EQ(m_xBox->count(), 0u);
}

TEST_F(ControlDispatchSearchTest, AFailingWebSearchPassesOnAndLeavesTheListAlone) {
    // Breaks only the making of the shell service; other services can still be created.
    context().faults.armForService("ServiceManager.createInstance",
                                   "com.qir.vost.system.SystemShellExecute",
                                   RuntimeException(OUString("service manager broken")));
    type(m_aToolbar, "term");
    EXPECT_THROW(run(m_aToolbar, "SearchText"), RuntimeException);
    // The list is updated after the search, so a search that throws adds no entry for its term.
    EXPECT_EQ(m_xBox->count(), 0u);
}

TEST_F(ControlDispatchSearchTest, AFailingDocumentSearchIsDroppedAndTheListStillUpdated) {
    type(m_aToolbar, "term");
    // Breaks the two steps of a document search in turn: running the command, and making the
    // helper that runs it.
    const struct {
        const char* name;
        std::function<void()> arm;
    } cases[] = {
        {"the command",
         [&] {
             context().faults.arm(
                 "DispatchHelper.executeDispatch",
                 IllegalArgumentException(OUString("find failed"), Reference<XInterface>(), 0));
         }},
        {"the dispatch helper",
         [&] {
             context().faults.armForService("ServiceManager.createInstance",
                                            "com.qir.vost.frame.DispatchHelper",
                                            RuntimeException(OUString("no helper")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_xBox->clear();
        c.arm();
        // Unlike a web search, a failing document search ends quietly, and the term still goes to
        // the list.
        EXPECT_NO_THROW(run(m_aToolbar, "SearchExecute", chosen("Search in Document")));
        EXPECT_EQ(describe(m_xBox->events()), historyOf("term"));
    }
}

TEST_F(ControlDispatchSearchTest, AListThatFailsToBeToldPassesTheFailureOn) {
    type(m_aToolbar, "term");
    // The listener throws when it is told about the term, at which point the search is already
    // done.
    m_xBox->setAction([] { throw RuntimeException(OUString("box gone")); });
    EXPECT_THROW(run(m_aToolbar, "SearchText"), RuntimeException);
    m_xBox->setAction({});
    // The page was opened before the list failed, so the exception does not mean that nothing was
    // launched.
    EXPECT_EQ(launchedURLs(), Strings{webSearchFor("term")});
}

TEST_F(ControlDispatchSearchTest, TheLogoOpensTheStartPage) {
    run(m_aToolbar, "SearchLogo");
    EXPECT_EQ(launchedURLs(), Strings{START_PAGE});
    // The logo is no search, so the box's list hears nothing of it.
    EXPECT_EQ(m_xBox->count(), 0u);
}

TEST_F(ControlDispatchSearchTest, TheLogoDropsFailuresOfThePageAndTheBrowser) {
    // The two steps covered are composing the address, for which the path substitution service is
    // needed, and handing it to the shell service. Either may fail without the caller noticing.
    const struct {
        const char* name;
        std::function<void()> arm;
    } cases[] = {
        {"opening the page",
         [&] {
             context().faults.arm(
                 "SystemShellExecute.execute",
                 IllegalArgumentException(OUString("not a URL"), Reference<XInterface>(), 0));
         }},
        {"composing its URL",
         [&] {
             context().faults.armForService("ServiceManager.createInstance",
                                            "com.qir.vost.util.PathSubstitution",
                                            RuntimeException(OUString("no paths")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context().journal.clear();
        c.arm();
        EXPECT_NO_THROW(run(m_aToolbar, "SearchLogo"));
        EXPECT_TRUE(launchedURLs().empty());
    }
}

TEST_F(ControlDispatchSearchTest, TheLogoPassesOnAFailureToMakeTheShellService) {
    context().faults.armForService("ServiceManager.createInstance",
                                   "com.qir.vost.system.SystemShellExecute",
                                   RuntimeException(OUString("service manager broken")));
    // Making the shell service lies outside the steps whose failures are dropped, so this
    // exception reaches the caller.
    EXPECT_THROW(run(m_aToolbar, "SearchLogo"), RuntimeException);
}

TEST_F(ControlDispatchSearchTest, WithoutAShellServiceTheLogoDoesNothing) {
    // The service is known but its maker returns an empty reference, which is a different case
    // from a maker that throws. TearDown registers the real services again.
    serviceManager().registerService("com.qir.vost.system.SystemShellExecute",
                                     [](const Sequence<Any>&) { return Reference<XInterface>(); });
    EXPECT_NO_THROW(run(m_aToolbar, "SearchLogo"));
    // The start page is not even composed.
    EXPECT_EQ(context().journal.count("PathSubstitution.substituteVariables"), 0u);
}

TEST_F(ControlDispatchSearchTest, CommandsOfAnotherSchemeOrPathDoNothing) {
    type(m_aToolbar, "term");
    // The pairs are a known path under a foreign scheme, another known path under the host's
    // scheme, a path that belongs to the context menu, and a toolbar path in the wrong letter
    // case.
    for (const auto& [pPath, pProtocol] :
         {std::pair{"SearchText", "vnd.other.search:"}, std::pair{"SearchLogo", ".kiv:"},
          std::pair{"SearchOnWeb", "vnd.qir.search:"},
          std::pair{"searchtext", "vnd.qir.search:"}}) {
        SCOPED_TRACE(std::string(pProtocol) + pPath);
        // Goes straight to the dispatch object, so it is the toolbar's own check of scheme and
        // path that has to turn the command away.
        m_aToolbar.dispatch->dispatch(commandURL(pPath, pProtocol), {});
    }
    EXPECT_TRUE(launchedURLs().empty());
    EXPECT_TRUE(hostCommands().empty());
    EXPECT_EQ(m_xBox->count(), 0u);
}

} // namespace
