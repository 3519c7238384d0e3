// SPDX-License-Identifier: Apache-2.0
// The modules' user-interface configuration: one manager per module, the changes a person makes
// to its stored toolbars told to listeners and rebuilt in the module's windows, and its end.
#include <ModuleUIConfiguration.hxx>
#include <ToolbarResources.hxx>

#include <LayoutHelpers.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using namespace testing_support;
using namespace std::string_literals;

namespace {

// Checks a module's configuration manager from two sides: listeners register through the public
// XUIConfiguration interface, while toolbar changes are made on the host's own manager class. A
// change reaches the module's open windows first and its listeners after that, and the tests
// follow it through the toolbar store, the layout managers and a shared log. Each recording
// listener writes its name and the event into that log, so one comparison covers who heard what
// and in which order. The last tests deal with the end, when closing the host tells the listeners
// and drops them.
const OUString CUSTOM_BAR = "private:resource/toolbar/custom_toolbar_1";
const std::string TOGGLE = "vnd.qir.search:ToggleTrevikBar";

ToolbarItems buttons(const std::vector<const char*>& commands) {
    ToolbarItems items;
    for (const char* pCommand : commands)
        items.push_back(commandButton(OUString::fromUtf8(pCommand)));
    return items;
}

// Fetches the element from the window's layout manager at each call, so a toolbar rebuilt in
// between is read in its present state and not through an older reference.
std::vector<std::string> standardBarOf(const Reference<Frame>& xFrame) {
    return commandsShown(ownLayoutManager(xFrame)->getElement(STANDARD_BAR));
}

class UIConfigurationTest : public ::testing::Test {
protected:
    Reference<XUIConfiguration> configurationOf(const char* pModule) {
        // UNO_QUERY_THROW makes a manager without this interface fail right here, where a plain
        // query would hand an empty reference on to the test.
        return Reference<XUIConfiguration>(uiConfigurationOf(host.factory(), pModule),
                                           UNO_QUERY_THROW);
    }

    // Before the host: its listeners still write to it when the host closes.
    std::vector<std::string> log;
    TestHost host;
};

TEST_F(UIConfigurationTest, EachKnownModuleHasOneManagerThatEverySupplierHandsOut) {
    for (const char* pModule : KNOWN_MODULES) {
        SCOPED_TRACE(pModule);
        const Reference<XUIConfigurationManager> xFirst =
            uiConfigurationOf(host.factory(), pModule);
        ASSERT_TRUE(xFirst.is());
        EXPECT_EQ(uiConfigurationOf(host.factory(), pModule), xFirst)
            << "a second supplier must hand out the same manager";
        EXPECT_TRUE(Reference<XUIConfiguration>(xFirst, UNO_QUERY).is());
    }
    // The loop would also pass if all modules shared a single manager; comparing two modules rules
    // that out.
    EXPECT_NE(uiConfigurationOf(host.factory(), TEXT_DOCUMENT_MODULE),
              uiConfigurationOf(host.factory(), SPREADSHEET_DOCUMENT_MODULE));
    EXPECT_EQ(std::size(KNOWN_MODULES), 11u) << "the ten document modules and the start centre";
}

TEST_F(UIConfigurationTest, AModuleTheHostDoesNotKnowHasNone) {
    // Names close to a document module's: empty, in the wrong case, cut short, and with a trailing
    // blank. Refusing them shows that the lookup does not trim, ignore case or accept a prefix.
    for (const char* pModule : {"", "com.qir.vost.text.textdocument", "com.qir.vost.text.Text",
                                "com.qir.vost.text.TextDocument "}) {
        SCOPED_TRACE(pModule);
        EXPECT_THROW(uiConfigurationOf(host.factory(), pModule), NoSuchElementException);
    }
}

TEST_F(UIConfigurationTest, ListenersOfTheModuleHearEachChangeWithTheToolbarsURL) {
    Reference<RecordingConfigurationListener> xText(
        new RecordingConfigurationListener("text", log));
    Reference<RecordingConfigurationListener> xSheet(
        new RecordingConfigurationListener("sheet", log));
    configurationOf(TEXT_DOCUMENT_MODULE)->addConfigurationListener(xText.get());
    configurationOf(SPREADSHEET_DOCUMENT_MODULE)->addConfigurationListener(xSheet.get());
    UIConfigurationManager& rText = hostManagerOf(host, TEXT_DOCUMENT_MODULE);

    // The order counts: the custom bar has to be added before it can be reset, because a reset of
    // a bar the module does not have is refused.
    rText.addToolbar(CUSTOM_BAR, buttons({".kiv:Bold"}));
    rText.replaceToolbar(STANDARD_BAR, buttons({".kiv:Open"}));
    rText.resetToolbar(STANDARD_BAR);
    rText.resetToolbar(CUSTOM_BAR);

    // A reset is told as a removal in both cases, for the standard bar, which goes back to its
    // installed buttons, and for the bar that was added.
    const std::vector<std::string> expected{
        "text: inserted private:resource/toolbar/custom_toolbar_1",
        "text: replaced "s + STANDARD_TOOLBAR_URL, "text: removed "s + STANDARD_TOOLBAR_URL,
        "text: removed private:resource/toolbar/custom_toolbar_1"};
    EXPECT_EQ(log, expected) << "another module's listener hears nothing";
    // Every event has to name the module's configuration object as its source. It is queried to
    // XInterface so that both sides are references of the same type to compare.
    for (const Reference<XInterface>& xSource : xText->sources)
        EXPECT_EQ(xSource, Reference<XInterface>(configurationOf(TEXT_DOCUMENT_MODULE), UNO_QUERY));
    // The two resets above, one for each bar; the add and the replace do not count under this
    // entry.
    EXPECT_EQ(host.context().journal.count("UIConfigurationManager.userResetsToolbar"), 2u);
}

TEST_F(UIConfigurationTest, AChangeThatDoesNotFitTheModuleIsRefusedAndToldToNobody) {
    Reference<RecordingConfigurationListener> xListener(
        new RecordingConfigurationListener("text", log));
    configurationOf(TEXT_DOCUMENT_MODULE)->addConfigurationListener(xListener.get());
    UIConfigurationManager& rText = hostManagerOf(host, TEXT_DOCUMENT_MODULE);

    // Three rules are tried: adding needs a URL the module does not use yet, while replacing and
    // resetting need a bar it has. The custom bar is not added in this test, so it counts as
    // unknown.
    EXPECT_THROW(rText.addToolbar(STANDARD_BAR, {}), IllegalArgumentException);
    EXPECT_THROW(rText.replaceToolbar(CUSTOM_BAR, {}), NoSuchElementException);
    EXPECT_THROW(rText.resetToolbar(CUSTOM_BAR), NoSuchElementException);
    EXPECT_THROW(rText.resetToolbar(DATABASE_BAR), NoSuchElementException)
        << "the database window's main toolbar is not the text module's";
    // The refused reset is made once more to read its message, which EXPECT_THROW does not hand
    // out. The EXPECT_THROW above already covers the case that nothing is raised.
    try {
        rText.resetToolbar(CUSTOM_BAR);
    } catch (const NoSuchElementException& e) {
        EXPECT_NE(e.Message.toUtf8().find("custom_toolbar_1"), std::string::npos)
            << e.Message.toUtf8();
        EXPECT_NE(e.Message.toUtf8().find(TEXT_DOCUMENT_MODULE), std::string::npos);
    }
    EXPECT_TRUE(log.empty());
    // The refused add carried an empty item list for the standard bar, so a store changed before
    // the refusal would now hold no buttons instead of the installed number.
    EXPECT_EQ(commandsOf(workbench::ModuleToolbarStore::of(host.context())
                             .storedItems(TEXT_DOCUMENT_MODULE, STANDARD_BAR)
                             .value())
                  .size(),
              INSTALLED_STANDARD_BAR.size());
}

TEST_F(UIConfigurationTest, AResetRebuildsEveryOpenWindowOfTheModuleBeforeListenersHear) {
    std::vector<TextWindow> texts;
    for (int i = 0; i < 3; ++i)
        texts.push_back(openText(host.host(), {"text"}));
    SpreadsheetWindow sheet = openSpreadsheetWindow(host.host().context, {});
    // Every window gets an extra button first. Without it a rebuilt bar and one left alone would
    // show the same commands, and the checks could not tell them apart.
    for (const TextWindow& rWindow : texts)
        addButton(ownLayoutManager(rWindow.frame)->getElement(STANDARD_BAR), TOGGLE, false);
    addButton(ownLayoutManager(sheet.frame)->getElement(STANDARD_BAR), TOGGLE, false);
    // The button is expected last: the position given equals the number of installed commands, one
    // past the final one.
    const std::vector<std::string> withToggle =
        withCommandAt(INSTALLED_STANDARD_BAR, INSTALLED_STANDARD_BAR.size(), TOGGLE);

    // What a listener finds in the windows when it hears of the reset.
    std::vector<std::vector<std::string>> seen;
    Reference<RecordingConfigurationListener> xListener(
        new RecordingConfigurationListener("text", log));
    // Runs inside the change call, at the moment the listener is told, so it records the windows
    // as they are then and not as they are once the call has returned.
    xListener->onEvent = [&] {
        for (const TextWindow& rWindow : texts)
            seen.push_back(standardBarOf(rWindow.frame));
    };
    configurationOf(TEXT_DOCUMENT_MODULE)->addConfigurationListener(xListener.get());

    hostManagerOf(host, TEXT_DOCUMENT_MODULE).resetToolbar(STANDARD_BAR);

    // One event over three windows gives three entries. The check has to stand before the
    // replaceToolbar call below, whose event goes to the same listener.
    EXPECT_EQ(seen, std::vector<std::vector<std::string>>(3, INSTALLED_STANDARD_BAR));
    EXPECT_EQ(standardBarOf(sheet.frame), withToggle) << "another module's window keeps its own";

    hostManagerOf(host, TEXT_DOCUMENT_MODULE).replaceToolbar(STANDARD_BAR, buttons({".kiv:Save"}));
    // This window opens after the replacement, so its bar has to come from the stored toolbar,
    // while the one in texts[0] was already open and had to be rebuilt.
    TextWindow later = openText(host.host(), {"later"});
    for (const Reference<Frame>& xFrame : {texts[0].frame, later.frame})
        EXPECT_EQ(standardBarOf(xFrame), std::vector<std::string>{".kiv:Save"});
    EXPECT_EQ(standardBarOf(sheet.frame), withToggle);

    for (const TextWindow& rWindow : texts)
        rWindow.frame->dispose();
    later.frame->dispose();
    sheet.frame->dispose();
}

TEST_F(UIConfigurationTest, ListenersAreToldFromACopyOfTheListTakenWhenTheChangeHappened) {
    const Reference<XUIConfiguration> xConfiguration = configurationOf(TEXT_DOCUMENT_MODULE);
    Reference<RecordingConfigurationListener> xFirst(
        new RecordingConfigurationListener("first", log));
    Reference<RecordingConfigurationListener> xSecond(
        new RecordingConfigurationListener("second", log));
    Reference<RecordingConfigurationListener> xLate(
        new RecordingConfigurationListener("late", log));
    // The first listener leaves, takes the second out and brings another in, all while told;
    // it also fails, which must keep nobody else from hearing of the change.
    xFirst->onEvent = [&] {
        xConfiguration->removeConfigurationListener(xFirst.get());
        xConfiguration->removeConfigurationListener(xSecond.get());
        xConfiguration->addConfigurationListener(xLate.get());
        // Raised last, so that the three changes to the list have already taken effect when the
        // exception leaves the listener.
        throw RuntimeException("a failing listener");
    };
    xConfiguration->addConfigurationListener(xFirst.get());
    xConfiguration->addConfigurationListener(xSecond.get());

    // The first reset goes to first and second, the list as it stood, although second is taken out
    // and late is added meanwhile. The next reset finds only late. It uses another toolbar, so its
    // log line cannot be mistaken for one from the first round.
    hostManagerOf(host, TEXT_DOCUMENT_MODULE).resetToolbar(STANDARD_BAR);
    hostManagerOf(host, TEXT_DOCUMENT_MODULE).resetToolbar(SEARCH_TOOLBAR);

    const std::vector<std::string> expected{"first: removed "s + STANDARD_TOOLBAR_URL,
                                            "second: removed "s + STANDARD_TOOLBAR_URL,
                                            "late: removed "s + SEARCH_TOOLBAR_URL};
    EXPECT_EQ(log, expected);
}

TEST_F(UIConfigurationTest, AListenerThatRaisesIsJournaledAndTheOthersStillHear) {
    const Reference<XUIConfiguration> xConfiguration = configurationOf(TEXT_DOCUMENT_MODULE);
    Reference<RecordingConfigurationListener> xFailing(
        new RecordingConfigurationListener("failing", log));
    Reference<RecordingConfigurationListener> xOther(
        new RecordingConfigurationListener("other", log));
    xFailing->onEvent = [] { throw RuntimeException("the listener broke"); };
    // The failing listener is registered first, so the other one hears of the change only if the
    // round goes on after the exception.
    xConfiguration->addConfigurationListener(xFailing.get());
    xConfiguration->addConfigurationListener(xOther.get());

    // The exception must not reach the caller of the reset either; it ends up in the journal.
    EXPECT_NO_THROW(hostManagerOf(host, TEXT_DOCUMENT_MODULE).resetToolbar(STANDARD_BAR));
    EXPECT_EQ(log, (std::vector<std::string>{"failing: removed "s + STANDARD_TOOLBAR_URL,
                                             "other: removed "s + STANDARD_TOOLBAR_URL}));
    const std::vector<Journal::Entry> failures =
        host.context().journal.entries("UIConfigurationManager.listenerFailed");
    // ASSERT leaves the test here if the count is wrong, as the next line reads the first entry.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].detail, "the listener broke");
}

TEST_F(UIConfigurationTest, ClosingTheHostTellsListenersDisposingAndLetsThemGo) {
    // Both the configuration and the manager are fetched before the close, since a lookup
    // afterwards raises RuntimeException, as the last check shows. Holding xConfiguration gives
    // the calls after the close an object to go to.
    const Reference<XUIConfiguration> xConfiguration = configurationOf(DRAWING_DOCUMENT_MODULE);
    UIConfigurationManager& rManager = hostManagerOf(host, DRAWING_DOCUMENT_MODULE);
    Reference<RecordingConfigurationListener> xListener(
        new RecordingConfigurationListener("drawing", log));
    xConfiguration->addConfigurationListener(xListener.get());

    host.host().close();

    EXPECT_EQ(log, std::vector<std::string>{"drawing: disposing"});
    EXPECT_EQ(xListener->sources.back(), Reference<XInterface>(xConfiguration, UNO_QUERY));
    EXPECT_EQ(rManager.listenerCount(), 0u);
    xConfiguration->addConfigurationListener(xListener.get());
    EXPECT_EQ(log.back(), "drawing: disposing") << "a listener added later is told at once";
    // A closed manager takes nobody in: the late listener is told and not entered in the list, so
    // the count stays at 0.
    EXPECT_EQ(rManager.listenerCount(), 0u);
    EXPECT_THROW(uiConfigurationOf(host.factory(), DRAWING_DOCUMENT_MODULE), RuntimeException);
}

// Written without the fixture, because the count has to be taken before a host exists and again
// after it is gone; a fixture's host would live through both.
TEST(UIConfigurationLifetime, AHostWithListenersOnItsModulesLeavesNothingBehind) {
    const std::int64_t nBefore = getLiveObjectCount();
    {
        // Locals are destroyed in reverse order at the end of the block, so the log outlives the
        // host and whatever the listener writes while the host goes.
        std::vector<std::string> log;
        TestHost host;
        TextWindow window = openText(host.host(), {"text"});
        // A listener that holds the host, as a component's listener holds its service manager:
        // only the host's close breaks that cycle.
        class HoldingListener : public RecordingConfigurationListener {
        public:
            HoldingListener(std::vector<std::string>& rLog,
                            Reference<XMultiServiceFactory> xFactory)
                : RecordingConfigurationListener("holding", rLog), m_xFactory(std::move(xFactory)) {
            }

        private:
            Reference<XMultiServiceFactory> m_xFactory;
        };
        const Reference<XUIConfiguration> xConfiguration(
            uiConfigurationOf(host.factory(), TEXT_DOCUMENT_MODULE), UNO_QUERY_THROW);
        // The test keeps no reference of its own to the listener, so whether it is released
        // depends on the manager letting go of it.
        xConfiguration->addConfigurationListener(new HoldingListener(log, host.factory()));
        // A change is made and told before the end, so that whatever the rebuild and the event
        // create falls under the final count as well.
        hostManagerOf(host, TEXT_DOCUMENT_MODULE).resetToolbar(STANDARD_BAR);
        window.frame->dispose();
    }
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
