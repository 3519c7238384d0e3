// SPDX-License-Identifier: Apache-2.0
// The search commands on real documents: what each one does to the text, which URL reaches
// the shell-execute service, and when nothing happens.
#include <DispatchFixture.hxx>
#include <RecordBuilders.hxx>
#include <RecordingStatusListener.hxx>

#include <dispatch/ListenerHelper.hxx>
#include <dispatch/WriterDispatch.hxx>

#include <services/documents/frame/ContainerWindow.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using dispatch_test::commandURL;
using dispatch_test::RecordingStatusListener;
using testing_support::property;
using testing_support::u8;

namespace {

// Sends commands to a WriterDispatch on open documents and judges them by what they leave behind:
// the document's text and hyperlinks, and the journal, where SystemShellExecute.launch entries
// show opened URLs and DispatchHelper.executeDispatch entries show commands handed to the host. A
// test places the selection or cursor, calls run() and compares whole lists, so an extra link or
// launch fails like a missing one. Host failures are armed by name in the context's faults.
// StatusListenerTest keeps one dispatch instead and works through the global aListenerHelper,
// which its SetUp fills first.
const std::string WEB_SEARCH = "https://duckduckgo.com/?q=";
const std::string DEFINITION_SEARCH = "https://en.wiktionary.org/w/index.php?search=";
// Follows the encoded term, so a definition URL has the term in the middle and not at its end.
const std::string DEFINITION_SEARCH_END = "&uselang=en-US";

// Takes the term already percent-encoded, so the tests spell out the expected encoding instead of
// computing it.
std::string webSearchFor(const std::string& rEncodedTerm) { return WEB_SEARCH + rEncodedTerm; }

// Decodes the word from UTF-8, so literals such as "Straße" arrive as characters and not as single
// bytes.
PropertyValue searchString(const char* pWord) {
    return property("SearchString", Any(OUString::fromUtf8(pWord)));
}

// A hyperlink reduced to plain strings. The comparison lets whole lists be checked at once, and
// the output operator makes gtest print readable links when they differ.
struct LinkSeen {
    std::string text;
    std::string url;
    friend bool operator==(const LinkSeen&, const LinkSeen&) = default;
    friend std::ostream& operator<<(std::ostream& rOut, const LinkSeen& rLink) {
        return rOut << '"' << rLink.text << "\" -> " << rLink.url;
    }
};

class CommandTest : public dispatch_test::DispatchFixture {
protected:
    // Makes a new WriterDispatch for each command, so nothing kept in a dispatch carries over to
    // the next call. The protocol defaults to the add-on's own; the foreign-protocol cases pass
    // another.
    void run(const TextWindow& rWindow, const std::string& rPath,
             const Sequence<PropertyValue>& lArgs = {},
             const std::string& rProtocol = "vnd.qir.search:") {
        const Reference<XDispatch> xDispatch(new WriterDispatch(factory(), rWindow.frame));
        xDispatch->dispatch(commandURL(rPath, rProtocol), lArgs);
    }

    // The journal keeps its entries during a test, so after several commands this lists the URLs
    // of them all, in order.
    std::vector<std::string> launchedURLs() {
        std::vector<std::string> aURLs;
        for (const Journal::Entry& rEntry : context().journal.entries("SystemShellExecute.launch"))
            aURLs.push_back(rEntry.detail);
        return aURLs;
    }
    // Each detail holds the command followed by its arguments in brackets, as in .kiv:SetHyperlink
    // [Hyperlink.Text="world", ...], so comparing it checks the argument values and their order
    // too.
    std::vector<std::string> hostCommands() {
        std::vector<std::string> aCommands;
        for (const Journal::Entry& rEntry :
             context().journal.entries("DispatchHelper.executeDispatch"))
            aCommands.push_back(rEntry.detail);
        return aCommands;
    }
    // Takes the text from the link's span in the body, so a link set on the wrong characters shows
    // up even when its URL is right.
    static std::vector<LinkSeen> linksOf(const TextWindow& rWindow) {
        const TextBody& rBody = rWindow.document->body();
        std::vector<LinkSeen> aLinks;
        for (const Hyperlink& rLink : rBody.hyperlinks())
            aLinks.push_back({rBody.textOf(rLink.span).toUtf8(), rLink.url.toUtf8()});
        return aLinks;
    }
    static std::string textOf(const TextWindow& rWindow) {
        return rWindow.document->body().content().toUtf8();
    }
    /// Selects the first `rWord` of the window's text.
    static void selectWord(const TextWindow& rWindow, const std::string& rText,
                           const std::string& rWord) {
        // The offset is looked up in rText, not in the window, so rText must be what the window's
        // text starts with. The length is counted after decoding: "été" is 3 characters but 5
        // bytes, and using the byte count would select two characters too many.
        const std::int32_t nStart = testing_support::offsetOf(rText, rWord);
        rWindow.view->selectRange(nStart, nStart + u8(rWord).getLength());
    }
};

// --- CreateSearchLink --------------------------------------------------------------------

struct LinkCase {
    // Also becomes part of the gtest name, so it must be unique within the suite and hold just
    // letters, digits or underscores.
    std::string name;
    std::string text;
    TextOptions options;
    /// Selected with selectWord when not empty; otherwise the cursor goes to `cursor`.
    std::string selectedWord;
    // Read when selectedWord is empty. In "hello world again" the word "world" runs from 6 to 11,
    // so 8 lies inside it.
    std::int32_t cursor;
    LinkSeen expectedLink;
    // gtest finds this by argument-dependent lookup and prints the case by name instead of dumping
    // its bytes.
    friend void PrintTo(const LinkCase& rCase, std::ostream* pOut) { *pOut << rCase.name; }
};

class CreateSearchLinkTest : public CommandTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CreateSearchLinkTest, LinksExactlyTheSelectedWordThroughTheCursorsProperty) {
    const LinkCase& rCase = GetParam();
    const TextWindow aWindow = openTextWindow({rCase.text}, rCase.options);
    if (!rCase.selectedWord.empty())
        selectWord(aWindow, rCase.text, rCase.selectedWord);
    else
        aWindow.view->placeCursor(rCase.cursor);

    run(aWindow, "CreateSearchLink");

    // The full list is compared, so a second link or one split into pieces fails too.
    EXPECT_EQ(linksOf(aWindow), (std::vector<LinkSeen>{rCase.expectedLink}));
    EXPECT_EQ(textOf(aWindow), rCase.text) << "the text itself must not change";
    EXPECT_EQ(hostCommands(), std::vector<std::string>{}) << "no fallback when the range links";
}

// Changes the locale and leaves the other options at their defaults.
TextOptions inLocale(const char* pLocale) {
    TextOptions aOptions;
    aOptions.locale = pLocale;
    return aOptions;
}

// The phrase shows that a space becomes %20 and not a plus sign. In the German text "Köln" runs
// from 10 to 14, so cursor 12 is inside it, and ö is encoded as its two UTF-8 bytes, %C3%B6. The
// French selection starts after the apostrophe, and the link must not grow to take in the l before
// it.
INSTANTIATE_TEST_SUITE_P(Words, CreateSearchLinkTest,
                         ::testing::Values(LinkCase{"SelectedWord",
                                                    "hello world again",
                                                    inLocale("en_US"),
                                                    "world",
                                                    0,
                                                    {"world", webSearchFor("world")}},
                                           LinkCase{"SelectedPhrase",
                                                    "hello world again",
                                                    inLocale("en_US"),
                                                    "world again",
                                                    0,
                                                    {"world again", webSearchFor("world%20again")}},
                                           LinkCase{"WordAroundTheCursor",
                                                    "hello world again",
                                                    inLocale("en_US"),
                                                    "",
                                                    8,
                                                    {"world", webSearchFor("world")}},
                                           LinkCase{"GermanWordAroundTheCursor",
                                                    "Grüße aus Köln",
                                                    inLocale("de_DE"),
                                                    "",
                                                    12,
                                                    {"Köln", webSearchFor("K%C3%B6ln")}},
                                           LinkCase{"FrenchSelection",
                                                    "l'été à Paris",
                                                    inLocale("fr_FR"),
                                                    "été",
                                                    0,
                                                    {"été", webSearchFor("%C3%A9t%C3%A9")}}),
                         [](const ::testing::TestParamInfo<LinkCase>& rInfo) {
                             return rInfo.param.name;
                         });

TEST_F(CommandTest, WithoutAPropertySetTheHostsHyperlinkCommandLinksTheSelection) {
    TextOptions aNoProperties;
    // With no properties on its cursors the document offers nowhere to set the link directly,
    // which forces the way through the host's command.
    aNoProperties.cursorsOfferProperties = false;
    const TextWindow aWindow = openTextWindow({"hello world again"}, aNoProperties);
    selectWord(aWindow, "hello world again", "world");

    run(aWindow, "CreateSearchLink");

    EXPECT_EQ(hostCommands(), std::vector<std::string>{
                                  ".kiv:SetHyperlink [Hyperlink.Text=\"world\", Hyperlink.URL=\"" +
                                  webSearchFor("world") + "\"]"});
    // The journal shows that the command was sent; this shows that it also took effect in the
    // document.
    EXPECT_EQ(linksOf(aWindow), (std::vector<LinkSeen>{{"world", webSearchFor("world")}}));
    EXPECT_EQ(textOf(aWindow), "hello world again");
}

// Several areas give their text only as a whole, without a range to link: the host command
// gets the text and the URL, in that order.
TEST_F(CommandTest, SeveralAreasAreLinkedThroughTheHyperlinkCommand) {
    const TextWindow aWindow = openTextWindow({"hello world again"});
    // Pairs of start and end offsets: 0 to 5 is "hello" and 12 to 17 is "again". The two texts are
    // joined by a line break, which appears as %0A in the URL.
    aWindow.view->selectRanges({{0, 5}, {12, 17}});

    run(aWindow, "CreateSearchLink");

    EXPECT_EQ(hostCommands(),
              std::vector<std::string>{
                  ".kiv:SetHyperlink [Hyperlink.Text=\"hello\nagain\", Hyperlink.URL=\"" +
                  webSearchFor("hello%0Aagain") + "\"]"});
    // The link property is not even tried, so no single area gets a link to the search for both.
    EXPECT_EQ(context().journal.count("TextCursor.setPropertyValue"), 0u);
}

// The host command works on the word around a bare cursor, the same word the search is for:
// the word is linked, not written a second time.
TEST_F(CommandTest, TheHyperlinkCommandLinksTheWordAroundACursorWithoutRepeatingIt) {
    TextOptions aNoProperties;
    aNoProperties.cursorsOfferProperties = false;
    const TextWindow aWindow = openTextWindow({"hello world again"}, aNoProperties);
    aWindow.view->placeCursor(8);

    run(aWindow, "CreateSearchLink");

    // Makes sure that the host command was the way taken, since a direct link would leave the same
    // link and text behind.
    EXPECT_EQ(hostCommands().size(), 1u);
    EXPECT_EQ(linksOf(aWindow), (std::vector<LinkSeen>{{"world", webSearchFor("world")}}));
    EXPECT_EQ(textOf(aWindow), "hello world again");
}

TEST_F(CommandTest, ALinkPropertyThatFailsFallsBackToTheHyperlinkCommand) {
    const TextWindow aWindow = openTextWindow({"hello world again"});
    selectWord(aWindow, "hello world again", "again");
    // The cursor offers the property here, but setting it fails. This exception type leads to the
    // fallback, which must link the same selected word.
    context().faults.arm("TextCursor.setPropertyValue", IllegalArgumentException());

    run(aWindow, "CreateSearchLink");

    EXPECT_EQ(hostCommands().size(), 1u);
    EXPECT_EQ(linksOf(aWindow), (std::vector<LinkSeen>{{"again", webSearchFor("again")}}));
}

// Any other failure only means that no link is made: the user sees nothing happen.
TEST_F(CommandTest, OtherFailuresEndTheLinkCommandSilently) {
    // One fault for each way of linking: the first strikes while the cursor for the direct link is
    // made, the second in the host command that serves as fallback.
    for (const char* pFault : {"Text.createTextCursorByRange", "DispatchHelper.executeDispatch"}) {
        SCOPED_TRACE(pFault);
        TextOptions aNoProperties;
        // True for the cursor fault and false for the dispatch fault. The host command is reached
        // through the fallback, so with properties on offer the second fault would not be met and
        // the link would be made.
        aNoProperties.cursorsOfferProperties =
            std::string(pFault) != "DispatchHelper.executeDispatch";
        const TextWindow aWindow = openTextWindow({"hello world"}, aNoProperties);
        selectWord(aWindow, "hello world", "hello");
        context().faults.arm(pFault, RuntimeException("host failure"));

        EXPECT_NO_THROW(run(aWindow, "CreateSearchLink"));

        EXPECT_EQ(linksOf(aWindow), std::vector<LinkSeen>{});
        EXPECT_EQ(textOf(aWindow), "hello world");
        // Cleared before the next round, so that the cursor fault cannot be the reason why the
        // second round makes no link either.
        context().faults.disarm(pFault);
    }
}

// --- Searches of the selection --------------------------------------------------------------

TEST_F(CommandTest, SearchOnWebOpensTheWebSearchForTheSelection) {
    const TextWindow aWindow = openTextWindow({"R&D + more", "next"});
    // Covers the whole first paragraph and leaves out the second. Left as they are, & would end
    // the query value and + would be read as a space, hence %26 and %2B in the expected URL.
    aWindow.view->selectRange(0, 10);

    run(aWindow, "SearchOnWeb");

    EXPECT_EQ(launchedURLs(), std::vector<std::string>{webSearchFor("R%26D%20%2B%20more")});
}

TEST_F(CommandTest, SearchDefinitionOpensTheDefinitionSearchForTheWordAtTheCursor) {
    const TextWindow aWindow = openTextWindow({"ein Wörterbuch"}, inLocale("de_DE"));
    // "Wörterbuch" runs from 4 to 14, so the cursor stands inside the word, just after the ö, and
    // the whole word has to be found from there.
    aWindow.view->placeCursor(6);

    run(aWindow, "SearchDefinition");

    // The language at the end of the URL stays en-US although the document is German.
    EXPECT_EQ(launchedURLs(), std::vector<std::string>{DEFINITION_SEARCH + "W%C3%B6rterbuch" +
                                                       DEFINITION_SEARCH_END});
}

TEST_F(CommandTest, SearchDefinitionEndsNormallyWhenTheBrowserCannotBeOpened) {
    const TextWindow aWindow = openTextWindow({"hello"});
    aWindow.view->selectRange(0, 5);
    // Armed on execute, the call that opens the page, so the failure comes at the last step. The
    // exception must not reach whoever dispatched the command.
    context().faults.arm("SystemShellExecute.execute", RuntimeException("no browser"));

    EXPECT_NO_THROW(run(aWindow, "SearchDefinition"));
}

// The desktop search has no program behind it: it opens nothing.
TEST_F(CommandTest, SearchOnDesktopOpensNothing) {
    const TextWindow aWindow = openTextWindow({"hello"});
    aWindow.view->selectRange(0, 5);

    EXPECT_NO_THROW(run(aWindow, "SearchOnDesktop"));

    EXPECT_EQ(launchedURLs(), std::vector<std::string>{});
}

// --- Nothing happens -----------------------------------------------------------------------

struct NothingCase {
    // Forms part of the gtest name, under the same limits as LinkCase's name.
    std::string name;
    std::string protocol;
    std::string path;
    /// Whether the word "hello" is selected; otherwise the cursor stands between two spaces.
    bool bSelected;
    friend void PrintTo(const NothingCase& rCase, std::ostream* pOut) { *pOut << rCase.name; }
};

class NothingHappensTest : public CommandTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingHappensTest, NoLinkNoLaunchNoCommand) {
    const NothingCase& rCase = GetParam();
    const TextWindow aWindow = openTextWindow({"hello  world"});
    // "hello  world" has its two spaces at 5 and 6, so position 6 touches neither word. With a
    // single space the cursor would stand at the edge of one.
    if (rCase.bSelected)
        aWindow.view->selectRange(0, 5);
    else
        aWindow.view->placeCursor(6);
    // Passed in all cases, so SearchViaComponent2 under the foreign protocol has a word that it
    // could search for, and nothing but the protocol holds it back.
    const Sequence<PropertyValue> lArgs{searchString("hello")};

    EXPECT_NO_THROW(run(aWindow, rCase.path, lArgs, rCase.protocol));

    // The four checks cover every effect that the other tests look for, so a command that takes a
    // different way than expected is noticed too.
    EXPECT_EQ(linksOf(aWindow), std::vector<LinkSeen>{});
    EXPECT_EQ(launchedURLs(), std::vector<std::string>{});
    EXPECT_EQ(hostCommands(), std::vector<std::string>{});
    EXPECT_EQ(textOf(aWindow), "hello  world");
}

// Three reasons for doing nothing: a protocol that is not exactly the add-on's (vnd.qir.Search:
// differs in one capital), a path that is no command, and a cursor with no word at it. The first
// two kinds have "hello" selected, so a missing word cannot be what stops them.
INSTANTIATE_TEST_SUITE_P(
    ForeignProtocolOrNoSelection, NothingHappensTest,
    ::testing::Values(
        NothingCase{"ForeignLink", "vnd.other.search:", "CreateSearchLink", true},
        NothingCase{"ForeignWeb", "vnd.other.search:", "SearchOnWeb", true},
        NothingCase{"ForeignDefinition", ".kiv:", "SearchDefinition", true},
        NothingCase{"ForeignWithArguments", "vnd.qir.Search:", "SearchViaComponent2", true},
        NothingCase{"UnknownPath", "vnd.qir.search:", "SearchEverything", true},
        NothingCase{"PathInOtherCase", "vnd.qir.search:", "searchonweb", true},
        NothingCase{"LinkWithoutSelection", "vnd.qir.search:", "CreateSearchLink", false},
        NothingCase{"WebWithoutSelection", "vnd.qir.search:", "SearchOnWeb", false},
        NothingCase{"DefinitionWithoutSelection", "vnd.qir.search:", "SearchDefinition", false}),
    [](const ::testing::TestParamInfo<NothingCase>& rInfo) { return rInfo.param.name; });

// --- Commands with arguments -------------------------------------------------------------

struct ArgumentsCase {
    std::string name;
    std::vector<PropertyValue> args;
    // Empty when nothing may open. No case expects more than one URL, since the first usable word
    // ends the search.
    std::vector<std::string> expectedURLs;
    friend void PrintTo(const ArgumentsCase& rCase, std::ostream* pOut) { *pOut << rCase.name; }
};

class SearchViaComponent2Test : public CommandTest,
                                public ::testing::WithParamInterface<ArgumentsCase> {};

// The word comes from the arguments alone: the selection ("selected") plays no part.
TEST_P(SearchViaComponent2Test, SearchesTheFirstNonEmptySearchString) {
    const ArgumentsCase& rCase = GetParam();
    const TextWindow aWindow = openTextWindow({"selected"});
    // Selects the whole text, so a command that fell back to the selection would open a search for
    // "selected" and fail the cases that expect no URL.
    aWindow.view->selectRange(0, 8);

    run(aWindow, "SearchViaComponent2",
        Sequence<PropertyValue>(rCase.args.data(), static_cast<std::int32_t>(rCase.args.size())));

    EXPECT_EQ(launchedURLs(), rCase.expectedURLs);
}

// An argument counts when its name is exactly SearchString and its value is a string that is not
// empty. Others are passed over without ending the scan: the number 42 is skipped and "x y" gives
// x%20y, while "searchstring" in lower case is skipped in favour of "Straße". After a match the
// rest is ignored, so "second" opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SearchViaComponent2Test,
    ::testing::Values(
        ArgumentsCase{
            "EmptyThenWord", {searchString(""), searchString("word")}, {webSearchFor("word")}},
        ArgumentsCase{"FirstWordOnly",
                      {searchString("first"), searchString("second")},
                      {webSearchFor("first")}},
        ArgumentsCase{"NonStringThenWord",
                      {property("SearchString", Any(std::int32_t(42))), searchString("x y")},
                      {webSearchFor("x%20y")}},
        ArgumentsCase{"OtherNamesAreSkipped",
                      {property("searchstring", Any(OUString("no"))), searchString("Straße")},
                      {webSearchFor("Stra%C3%9Fe")}},
        ArgumentsCase{"OnlyEmpty", {searchString("")}, {}}, ArgumentsCase{"NoArguments", {}, {}},
        ArgumentsCase{"NoSearchString", {property("ParentWindow", Any(OUString("w")))}, {}}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& rInfo) { return rInfo.param.name; });

// The desktop search opens nothing, whatever the arguments; it must not take the selection
// either, nor fail on arguments of the wrong kind.
TEST_F(CommandTest, SearchViaComponent1OpensNothingWhateverItsArguments) {
    const TextWindow aWindow = openTextWindow({"selected"});
    aWindow.view->selectRange(0, 8);
    // A real window, so that some of the sets below carry a ParentWindow of the proper kind and
    // one carries a plain string in its place.
    const Any aWindowArg(aWindow.frame->getContainerWindow());
    const std::vector<Sequence<PropertyValue>> aArgumentSets{
        {searchString("word")},
        {searchString("word"), property("ParentWindow", aWindowArg)},
        {searchString("first"), property("ParentWindow", aWindowArg), searchString("later")},
        {property("ParentWindow", Any(OUString("not a window"))), searchString("word")},
        {property("SearchString", Any(true)), property("ParentWindow", aWindowArg)},
    };
    for (const Sequence<PropertyValue>& lArgs : aArgumentSets) {
        EXPECT_NO_THROW(run(aWindow, "SearchViaComponent1", lArgs));
    }
    // Checked once after the loop: the journal covers the whole test, so a launch by one of the
    // sets would still show here.
    EXPECT_EQ(launchedURLs(), std::vector<std::string>{});
    EXPECT_EQ(hostCommands(), std::vector<std::string>{});
}

// --- Status listeners ----------------------------------------------------------------------

class StatusListenerTest : public CommandTest {
protected:
    // Enters the dispatch for this frame in the global registry under two paths before a test adds
    // listeners. The first test below reads Listeners().front(), which needs at least one entry.
    void SetUp() override {
        m_aWindow = openTextWindow({"hello world"});
        m_xDispatch = new WriterDispatch(factory(), m_aWindow.frame);
        for (const char* pPath : {"SearchViaComponent1", "SearchOnWeb"})
            aListenerHelper.AddDispatch(m_xDispatch, m_aWindow.frame,
                                        OUString::createFromAscii(pPath));
    }
    // Lets go of the dispatch and then the window before the base class tears down, so that
    // neither reference outlives the fixture's own state.
    void TearDown() override {
        m_xDispatch.clear();
        m_aWindow = {};
        CommandTest::TearDown();
    }
    /// How many times `xListener` is told when the registry notifies `pPath`.
    std::size_t toldOnNotify(const Reference<RecordingStatusListener>& xListener,
                             const char* pPath) {
        // The namespace has to be written out: without it the name would find this member
        // function, which takes other arguments.
        return dispatch_test::toldOnNotify(m_aWindow.frame, xListener, pPath);
    }

    TextWindow m_aWindow;
    Reference<XDispatch> m_xDispatch;
};

TEST_F(StatusListenerTest, SearchViaComponent1IsToldEnabledBeforeItIsRegistered) {
    const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();
    // Starts as true, so the check below fails when the listener is not told at all, as well as
    // when it is told too late.
    bool bRegisteredWhenTold = true;
    // Runs inside addStatusListener, at the moment the listener is told, and looks up whether its
    // path is in the registry yet. It captures a local variable by reference, so it must not stay
    // set beyond this test.
    xListener->setAction([&] {
        bRegisteredWhenTold =
            aListenerHelper.Listeners().front().aContainer.count("SearchViaComponent1") > 0;
    });
    const URL aURL = commandURL("SearchViaComponent1");

    m_xDispatch->addStatusListener(xListener.get(), aURL);
    // Removed before toldOnNotify() sends a further event, which would find the listener
    // registered and turn the flag back to true.
    xListener->setAction({});

    // Asserted, not just expected, because the next line reads the first event.
    ASSERT_EQ(xListener->count(), 1u);
    const FeatureStateEvent& rEvent = xListener->events()[0];
    EXPECT_FALSE(bRegisteredWhenTold);
    EXPECT_EQ(rEvent.Source, m_xDispatch);
    EXPECT_EQ(rEvent.FeatureURL, aURL);
    EXPECT_TRUE(rEvent.FeatureDescriptor.isEmpty());
    EXPECT_TRUE(rEvent.IsEnabled);
    EXPECT_FALSE(rEvent.Requery);
    EXPECT_EQ(rEvent.State.get<bool>(), true);
    // Being told early does not replace the registration: a later notification reaches the
    // listener once.
    EXPECT_EQ(toldOnNotify(xListener, "SearchViaComponent1"), 1u);
}

TEST_F(StatusListenerTest, OtherCommandsAreOnlyRegistered) {
    // "Unknown" is no command, yet its listener is registered like the others, so adding a
    // listener does not depend on the path being in the command table.
    for (const char* pPath :
         {"SearchOnWeb", "CreateSearchLink", "SearchViaComponent2", "Unknown"}) {
        SCOPED_TRACE(pPath);
        // A new listener for each path, so its count starts at zero and events for an earlier path
        // cannot add to it.
        const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();
        m_xDispatch->addStatusListener(xListener.get(), commandURL(pPath));
        EXPECT_EQ(xListener->count(), 0u);
        EXPECT_EQ(toldOnNotify(xListener, pPath), 1u);
    }
}

TEST_F(StatusListenerTest, AForeignProtocolRegistersNothingButRemovesByPath) {
    const Reference<RecordingStatusListener> xListener = new RecordingStatusListener();
    const URL aForeign = commandURL("SearchViaComponent1", "vnd.other.search:");

    m_xDispatch->addStatusListener(xListener.get(), aForeign);
    EXPECT_EQ(xListener->count(), 0u);
    // Asks the registry too: a count of zero right after adding would also fit a listener that was
    // registered without being told.
    EXPECT_EQ(toldOnNotify(xListener, "SearchViaComponent1"), 0u);

    // Added twice with the same URL: the registry keeps both entries, so one notification tells
    // the listener twice.
    m_xDispatch->addStatusListener(xListener.get(), commandURL("SearchOnWeb"));
    m_xDispatch->addStatusListener(xListener.get(), commandURL("SearchOnWeb"));
    EXPECT_EQ(toldOnNotify(xListener, "SearchOnWeb"), 2u);
    // One removal takes out one entry, so the count goes from 2 to 1 and then to 0. This first
    // removal works under a protocol for which adding is ignored, because removal looks at the
    // path alone.
    m_xDispatch->removeStatusListener(xListener.get(),
                                      commandURL("SearchOnWeb", "vnd.other.search:"));
    EXPECT_EQ(toldOnNotify(xListener, "SearchOnWeb"), 1u);
    m_xDispatch->removeStatusListener(xListener.get(), commandURL("SearchOnWeb"));
    EXPECT_EQ(toldOnNotify(xListener, "SearchOnWeb"), 0u);
}

// --- Other documents -----------------------------------------------------------------------

TEST_F(CommandTest, InASpreadsheetTheCommandsSearchTheCopiedSelection) {
    const SpreadsheetWindow aWindow = openSpreadsheetWindow();
    const Reference<XDispatch> xDispatch(new WriterDispatch(factory(), aWindow.frame));
    // Making the dispatch must not leave a listener on the spreadsheet's selection.
    EXPECT_EQ(aWindow.view->selectionListenerCount(), 0u);

    xDispatch->dispatch(commandURL("SearchOnWeb"), {});

    // The test selects nothing itself: "Umsatz" is what the newly opened spreadsheet has selected.
    EXPECT_EQ(launchedURLs(), std::vector<std::string>{webSearchFor("Umsatz")});
}

} // namespace

// --- The host the options come from ----------------------------------------------------------

namespace {

// The page template is read from the host the command runs on: a fault armed there reaches the
// read, and without a template there is no URL to open.
TEST_F(CommandTest, TheWebSearchReadsItsTemplateFromTheHostItRunsOn) {
    const TextWindow aWindow = openTextWindow({"hello"});
    aWindow.view->selectRange(0, 5);
    // Armed after the window is open, so the fault meets the command's own reading of the options
    // and not the opening of the window.
    context().faults.arm("ConfigurationAccess.getByName", RuntimeException("options unreadable"));

    run(aWindow, "SearchOnWeb");

    // An exception leaving run() would fail the test before this line, so the command has to end
    // quietly as well as open nothing.
    EXPECT_EQ(launchedURLs(), std::vector<std::string>{});
}

// The options store stays bound to the suite's host: a test cannot read options through a host
// of its own.
TEST_F(CommandTest, NoTestMakesAHostOfItsOwn) {
    // The fixture's host exists already, so the constructor of a second one has to throw. The
    // block around the declaration makes it a statement that the macro can run.
    EXPECT_THROW({ const testing_support::TestHost aSecondHost; }, std::logic_error);
}

} // namespace
