// The search submenu of a window's context menu: when it comes, what it holds in the host's
// language, what a failing host leaves of it, and what its entries do when chosen.
#include <ConfigAccess.hxx>
#include <DispatchFixture.hxx>

#include <menu/MyContextMenuInterceptor.hxx>

#include <services/frame/CommandUrl.hxx>
#include <services/menu/ActionTriggerContainer.hxx>
#include <services/menu/MenuServiceNames.hxx>

#include <vost/Exceptions.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/beans/XPropertySet.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace vost;
using testing_support::u8;

namespace {

using Strings = std::vector<std::string>;
using Action = ContextMenuInterceptorAction;

/// The host's own entries of every menu of these tests, as they read before the add-on's.
const Strings HOST_ENTRIES = {"Cut <.kiv:Cut>", "Copy <.kiv:Copy>"};

// Written in the notation of describe(). The last "---" is a separator inside the submenu; the one
// between the submenu and the host's entries is a menu entry of its own, which the tests add
// themselves.
const std::string ENGLISH_SUBMENU = "Search <vnd.qir.search:SubMenu> {"
                                    "Search the Web for Selection <vnd.qir.search:SearchOnWeb> | "
                                    "Create Search Link <vnd.qir.search:CreateSearchLink> | ---}";

// The add-on's entries stand at the top, so the host's go after them: {ENGLISH_SUBMENU, "---"}
// becomes the submenu, the separator, Cut and Copy.
Strings withHostEntries(Strings aEntries) {
    aEntries.insert(aEntries.end(), HOST_ENTRIES.begin(), HOST_ENTRIES.end());
    return aEntries;
}

// A property that holds no string leaves `aValue` untouched, so the result is empty and a
// comparison of the menu shows the gap.
std::string stringProperty(const Reference<XPropertySet>& xEntry, const char* pName) {
    OUString aValue;
    xEntry->getPropertyValue(OUString::createFromAscii(pName)) >>= aValue;
    return aValue.toUtf8();
}

/// A menu as a person reads it: "Text <command>", a submenu's entries in braces, separated by
/// " | ", and "---" for a separator.
Strings describe(const Reference<XIndexContainer>& xMenu) {
    Strings aEntries;
    for (std::int32_t i = 0; i < xMenu->getCount(); ++i) {
        const Reference<XPropertySet> xEntry(xMenu->getByIndex(i), UNO_QUERY_THROW);
        // Separators are recognised by their service and finished here, before a text or a command
        // is asked of them.
        if (Reference<XServiceInfo>(xEntry, UNO_QUERY_THROW)
                ->supportsService(workbench::ACTION_TRIGGER_SEPARATOR_SERVICE)) {
            aEntries.push_back("---");
            continue;
        }
        std::string aEntry = stringProperty(xEntry, workbench::TEXT_PROPERTY) + " <" +
                             stringProperty(xEntry, workbench::COMMAND_URL_PROPERTY) + ">";
        Reference<XIndexContainer> xSubMenu;
        // The extraction succeeds only where the property holds a container, so a plain entry gets
        // no braces while a submenu without entries reads "{}". The failure cases below need that
        // difference.
        if (xEntry->getPropertyValue(workbench::SUB_CONTAINER_PROPERTY) >>= xSubMenu) {
            const char* pSeparator = "";
            aEntry.append(" {");
            for (const std::string& rSubEntry : describe(xSubMenu))
                aEntry.append(std::exchange(pSeparator, " | ")).append(rSubEntry);
            aEntry.append("}");
        }
        aEntries.push_back(aEntry);
    }
    return aEntries;
}

/// The host's locale for as long as it lives; the suite's other tests read it in English.
class HostLocale {
public:
    HostLocale(Reference<XMultiServiceFactory> xSMGR, const char* pLocale)
        : m_xSMGR(std::move(xSMGR)) {
        set(pLocale);
    }
    // Puts back "en-US" and not the locale found at the start, so two of these must not be nested.
    ~HostLocale() { set("en-US"); }
    // A copy would reset the locale when it dies, while the original still counts on it.
    HostLocale(const HostLocale&) = delete;
    HostLocale& operator=(const HostLocale&) = delete;

private:
    void set(const char* pLocale) {
        testing_support::commitValue(m_xSMGR, testing_support::L10N, "vmLocale",
                                     Any(OUString::createFromAscii(pLocale)));
    }
    Reference<XMultiServiceFactory> m_xSMGR;
};

/// Breaks the host in a chosen place.
using ArmFault = std::function<void(workbench::FaultInjector&)>;

// Each test opens a menu with openMenu(), which leaves it in `m_xMenu`; menu() and subMenuEntry()
// then look at that latest menu, and choose() sends an entry's command on its way. Calling them
// before openMenu() has no menu to work on.
class ContextMenuTest : public dispatch_test::DispatchFixture {
protected:
    /// A new context menu over `xView` holding the host's entries, shown to the add-on's
    /// interceptor as the host shows it before the menu comes up; `rArm` breaks the host once
    /// the host's own entries are in.
    Action openMenu(const Reference<XSelectionSupplier>& xView, const ArmFault& rArm = {}) {
        // Replaces the menu of an earlier call, so a test that wants to look at the old one must
        // hold its own reference.
        m_xMenu = new workbench::ActionTriggerContainer(host().host().context);
        appendHostEntry(".kiv:Cut", "Cut");
        appendHostEntry(".kiv:Copy", "Copy");
        ContextMenuExecuteEvent aEvent;
        aEvent.ActionTriggerContainer = Reference<XIndexContainer>(m_xMenu.get());
        aEvent.Selection = xView;
        // Drops what opening windows and building the host's entries recorded, so journal checks
        // see only what the add-on causes from here on.
        context().journal.clear();
        // The host's entries use the same createInstance, setPropertyValue and insertByIndex calls
        // that the tests break. A fault armed earlier would strike them and never reach the
        // add-on.
        if (rArm)
            rArm(context().faults);
        return m_xInterceptor->notifyContextMenuExecute(aEvent);
    }
    Strings menu() const { return describe(Reference<XIndexContainer>(m_xMenu.get())); }
    /// The entry at `nIndex` of the submenu at the top of the menu.
    Reference<XPropertySet> subMenuEntry(std::int32_t nIndex) const {
        // Expects the submenu as the first entry. Where the top entry has no submenu, the queries
        // throw and the test fails here.
        const Reference<XPropertySet> xTop(m_xMenu->getByIndex(0), UNO_QUERY_THROW);
        const Reference<XIndexContainer> xSubMenu(
            xTop->getPropertyValue(workbench::SUB_CONTAINER_PROPERTY), UNO_QUERY_THROW);
        return Reference<XPropertySet>(xSubMenu->getByIndex(nIndex), UNO_QUERY_THROW);
    }
    /// Chooses the entry: its command goes through the window's frame, as the host sends it.
    static void choose(const Reference<XPropertySet>& xEntry, const Reference<XFrame>& xFrame) {
        const URL aURL = workbench::parseCommandUrl(
            OUString::fromUtf8(stringProperty(xEntry, workbench::COMMAND_URL_PROPERTY)));
        const Reference<XDispatch> xDispatch =
            Reference<XDispatchProvider>(xFrame, UNO_QUERY_THROW)->queryDispatch(aURL, "", 0);
        // Ends only this function, not the calling test, which goes on to its own checks.
        ASSERT_TRUE(xDispatch.is()) << aURL.Complete.toUtf8();
        xDispatch->dispatch(aURL, {});
    }
    Strings journalDetails(const char* pName) {
        Strings aDetails;
        for (const workbench::Journal::Entry& rEntry : context().journal.entries(pName))
            aDetails.push_back(rEntry.detail);
        return aDetails;
    }

    Reference<workbench::ActionTriggerContainer> m_xMenu;
    // Made once per test, so a test that opens several menus shows them all to the same
    // interceptor.
    Reference<XContextMenuInterceptor> m_xInterceptor{new MyContextMenuInterceptor(factory())};

private:
    // The menu itself makes the entry, as it makes those of the add-on. Text and command are set
    // before the insertion, and inserting at the current count appends, which keeps Cut above
    // Copy.
    void appendHostEntry(const char* pCommand, const char* pText) {
        const Reference<XPropertySet> xEntry(
            m_xMenu->createInstance(workbench::ACTION_TRIGGER_SERVICE), UNO_QUERY_THROW);
        xEntry->setPropertyValue(workbench::TEXT_PROPERTY, Any(OUString::createFromAscii(pText)));
        xEntry->setPropertyValue(workbench::COMMAND_URL_PROPERTY,
                                 Any(OUString::createFromAscii(pCommand)));
        m_xMenu->insertByIndex(m_xMenu->getCount(), Any(xEntry));
    }
};

// The helpers are public because the lambdas in the case table call them from outside the class.
class ContextMenuSelectionTest : public ContextMenuTest {
public:
    // The end is exclusive: 4 to 7 in "one Two three" is "Two". Equal positions place a cursor and
    // select nothing.
    Reference<XSelectionSupplier> textWith(const std::string& rText, std::int32_t nStart,
                                           std::int32_t nEnd) {
        const workbench::TextWindow aWindow = openTextWindow({rText});
        aWindow.view->selectRange(nStart, nEnd);
        return Reference<XSelectionSupplier>(aWindow.view.get());
    }
    Reference<XSelectionSupplier> sheetWithCells(bool bSelect) {
        const workbench::SpreadsheetWindow aWindow = openSpreadsheetWindow();
        if (bSelect)
            aWindow.view->selectCells(0, 0, 0, 0);
        return Reference<XSelectionSupplier>(aWindow.view.get());
    }
    // Takes the indexes of the shapes to select; an empty list leaves the drawing without a
    // selection.
    Reference<XSelectionSupplier> drawingWithShapes(const std::vector<std::size_t>& rShapes) {
        const workbench::DrawingWindow aWindow = openDrawingWindow();
        aWindow.view->selectShapes(rShapes);
        return Reference<XSelectionSupplier>(aWindow.view.get());
    }
};

// One row of the table: a way to get a view and whether the add-on should find text in it.
struct SelectionCase {
    const char* pName;
    /// Opens a window, selects in it and gives its view.
    std::function<Reference<XSelectionSupplier>(ContextMenuSelectionTest&)> open;
    bool bHasText;
};

TEST_F(ContextMenuSelectionTest, TheSubmenuComesExactlyWhenThereIsTextToSearchFor) {
    // A cursor counts as text when it touches a word: position 5 lies inside "Two". In "one  two"
    // position 4 has a space on either side, so there is nothing to search for.
    const SelectionCase aCases[] = {
        {"a selected word", [](auto& t) { return t.textWith("one Two three", 4, 7); }, true},
        {"a cursor in a word", [](auto& t) { return t.textWith("one Two three", 5, 5); }, true},
        {"a cursor between two spaces", [](auto& t) { return t.textWith("one  two", 4, 4); },
         false},
        {"a selected cell", [](auto& t) { return t.sheetWithCells(true); }, true},
        {"a selected shape", [](auto& t) { return t.drawingWithShapes({0}); }, true},
        {"a drawing with nothing selected", [](auto& t) { return t.drawingWithShapes({}); }, false},
    };
    for (const SelectionCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pName);
        const Reference<XSelectionSupplier> xView = rCase.open(*this);
        const Action eAction = openMenu(xView);
        if (rCase.bHasText) {
            // The returned action and the menu must agree: EXECUTE_MODIFIED goes with the added
            // entries, IGNORED with a menu that holds the host's entries alone.
            EXPECT_EQ(eAction, Action::EXECUTE_MODIFIED);
            EXPECT_EQ(menu(), withHostEntries({ENGLISH_SUBMENU, "---"}));
        } else {
            EXPECT_EQ(eAction, Action::IGNORED);
            EXPECT_EQ(menu(), HOST_ENTRIES);
        }
    }
}

// Pairs a locale with the whole menu expected under it, host entries included; those stay English
// because the test writes them itself.
struct LocaleCase {
    const char* pLocale;
    Strings expected;
};

TEST_F(ContextMenuTest, TheEntriesSpeakTheHostsLanguage) {
    const LocaleCase aCases[] = {
        {"en-US", withHostEntries({ENGLISH_SUBMENU, "---"})},
        {"de", withHostEntries({"Suchen <vnd.qir.search:SubMenu> {"
                                "Auswahl im Web suchen <vnd.qir.search:SearchOnWeb> | "
                                "Suchlink erstellen <vnd.qir.search:CreateSearchLink> | ---}",
                                "---"})},
    };
    // The window and the interceptor stay the same over both rounds, so the labels have to be read
    // when a menu opens and not be kept from an earlier one.
    const workbench::TextWindow aWindow = openTextWindow({"one Two three"});
    aWindow.view->selectRange(4, 7);
    for (const LocaleCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pLocale);
        // Lives for one round, so the locale is back to English before the next case sets its own.
        const HostLocale aLocale(factory(), rCase.pLocale);
        openMenu(Reference<XSelectionSupplier>(aWindow.view.get()));
        EXPECT_EQ(menu(), rCase.expected);
    }
}

TEST_F(ContextMenuTest, EveryMenuGetsEntriesOfItsOwn) {
    const workbench::TextWindow aWindow = openTextWindow({"one Two three"});
    aWindow.view->selectRange(4, 7);
    const Reference<XSelectionSupplier> xView(aWindow.view.get());
    openMenu(xView);
    // Keeps the first menu and its first entry alive while the second openMenu() replaces
    // `m_xMenu`.
    const Reference<workbench::ActionTriggerContainer> xFirst = m_xMenu;
    const Reference<XPropertySet> xFirstWebSearch = subMenuEntry(0);

    openMenu(xView);

    EXPECT_EQ(menu(), withHostEntries({ENGLISH_SUBMENU, "---"}));
    EXPECT_EQ(describe(Reference<XIndexContainer>(xFirst.get())), menu())
        << "the first menu is left as it was";
    // Compares the objects themselves. Equal texts could not tell whether both menus hold one
    // shared entry.
    EXPECT_NE(subMenuEntry(0), xFirstWebSearch);
}

// Pairs a broken host call with the menu that is left after it.
struct FailureCase {
    const char* pName;
    ArmFault arm;
    Strings expected;
};

TEST_F(ContextMenuTest, AHostFailureWhileEntriesGoInKeepsThoseAlreadyIn) {
    // Gives a function that makes the creation of one kind of menu element fail. The service name
    // is captured as a pointer, which stays good because the names are constants.
    const auto failToMake = [](const char* pService) {
        return [pService](workbench::FaultInjector& rFaults) {
            rFaults.armForService("ActionTriggerContainer.createInstance", pService,
                                  RuntimeException("no menu element"));
        };
    };
    // The expected menus follow the order of the work. The submenu is inserted before anything is
    // in it, and the separators are made before the search entries go in, so a failing separator
    // leaves "{}". A failure at an earlier step leaves only Cut and Copy.
    const FailureCase aCases[] = {
        {"the submenu entry cannot be made", failToMake(workbench::ACTION_TRIGGER_SERVICE),
         HOST_ENTRIES},
        {"the submenu cannot be made", failToMake(workbench::ACTION_TRIGGER_CONTAINER_SERVICE),
         HOST_ENTRIES},
        {"a label cannot be set",
         [](workbench::FaultInjector& rFaults) {
             rFaults.arm("MenuEntry.setPropertyValue", IllegalArgumentException());
         },
         HOST_ENTRIES},
        {"the first insertion fails",
         [](workbench::FaultInjector& rFaults) {
             rFaults.arm("ActionTriggerContainer.insertByIndex", RuntimeException("menu full"));
         },
         HOST_ENTRIES},
        {"the separator cannot be made", failToMake(workbench::ACTION_TRIGGER_SEPARATOR_SERVICE),
         withHostEntries({"Search <vnd.qir.search:SubMenu> {}"})},
    };
    const workbench::TextWindow aWindow = openTextWindow({"one Two three"});
    aWindow.view->selectRange(4, 7);
    for (const FailureCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pName);
        // The answer is EXECUTE_MODIFIED even where nothing could be added; it does not depend on
        // how far the insertion got.
        EXPECT_EQ(openMenu(Reference<XSelectionSupplier>(aWindow.view.get()), rCase.arm),
                  Action::EXECUTE_MODIFIED);
        EXPECT_EQ(menu(), rCase.expected);
        // Several cases expect just the host's entries, so the fault must be shown to have struck.
        // It also means that no fault is carried into the next round.
        EXPECT_TRUE(context().faults.unfired().empty());
    }
}

TEST_F(ContextMenuTest, LabelsTheStoreCannotReadAreEmptyAndTheEntriesStillWork) {
    const workbench::TextWindow aWindow = openTextWindow({"one Two three"});
    // Gives the window's frame the handler for the search commands; choose() below needs it to get
    // a dispatch.
    routeSearchCommands(aWindow.frame);
    aWindow.view->selectRange(4, 7);
    openMenu(Reference<XSelectionSupplier>(aWindow.view.get()), [](auto& rFaults) {
        // ALWAYS makes every label read fail. A fault that strikes once would blank only the first
        // label.
        rFaults.arm("ConfigurationAccess.getByName", RuntimeException("unreadable"),
                    workbench::FaultInjector::ALWAYS);
    });
    // The host works again before an entry is chosen, so the search below tests the entry and not
    // the fault.
    context().faults.disarm("ConfigurationAccess.getByName");

    // An empty text shows as the space before "<". The commands are complete, and these are what
    // an entry runs on.
    EXPECT_EQ(menu(), withHostEntries({" <vnd.qir.search:SubMenu> {"
                                       " <vnd.qir.search:SearchOnWeb> | "
                                       " <vnd.qir.search:CreateSearchLink> | ---}",
                                       "---"}));
    choose(subMenuEntry(0), aWindow.frame);
    EXPECT_EQ(journalDetails("SystemShellExecute.launch"),
              Strings{"https://www.bing.com/search?q=Two&setlang=en-US"});
}

TEST_F(ContextMenuTest, ChoosingAnEntryRunsItsCommandThroughTheWindowsHandler) {
    const workbench::TextWindow aWindow = openTextWindow({"one Two three"});
    routeSearchCommands(aWindow.frame);
    aWindow.view->selectRange(4, 7);
    openMenu(Reference<XSelectionSupplier>(aWindow.view.get()));
    // Both entries are taken before the first is run; index 0 is the web search and index 1 the
    // search link.
    const Reference<XPropertySet> xWebSearch = subMenuEntry(0);
    const Reference<XPropertySet> xSearchLink = subMenuEntry(1);

    choose(xWebSearch, aWindow.frame);
    EXPECT_EQ(journalDetails("SystemShellExecute.launch"),
              Strings{"https://www.bing.com/search?q=Two&setlang=en-US"});

    choose(xSearchLink, aWindow.frame);
    const workbench::TextBody& rBody = aWindow.document->body();
    // Ends the test when there is no link, because front() below needs one.
    ASSERT_EQ(rBody.hyperlinks().size(), 1u);
    EXPECT_EQ(rBody.textOf(rBody.hyperlinks().front().span).toUtf8(), "Two");
    // The link holds the same URL that the web search opened for this selection.
    EXPECT_EQ(rBody.hyperlinks().front().url.toUtf8(),
              "https://www.bing.com/search?q=Two&setlang=en-US");
    EXPECT_EQ(rBody.content().toUtf8(), "one Two three") << "the word is linked, not repeated";
}

} // namespace
