// SPDX-License-Identifier: Apache-2.0
// The search submenu of a window's context menu, opened through the host as a person opens it:
// when it comes, what it holds in the host's language, what a failing host leaves of it, and
// what its entries do when chosen, through the handler the window's frame made.
#include <RoutedWindowFixture.hxx>

#include <ConfigAccess.hxx>

#include <menu/MyContextMenuInterceptor.hxx>

#include <services/ui/menus/MenuServiceNames.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace vost;
using workbench::ContextMenu;
using workbench::MenuItem;

namespace {

using Strings = std::vector<std::string>;

/// The host's own entries, below the add-on's.
const Strings HOST_ENTRIES = {"Cut <.kiv:Cut>", "Copy <.kiv:Copy>", "Paste <.kiv:Paste>"};

const std::string ENGLISH_SUBMENU = "Search <vnd.qir.search:SubMenu> {"
                                    "Search the Web for Selection <vnd.qir.search:SearchOnWeb> | "
                                    "Create Search Link <vnd.qir.search:CreateSearchLink> | ---}";

Strings withHostEntries(Strings aEntries) {
    aEntries.insert(aEntries.end(), HOST_ENTRIES.begin(), HOST_ENTRIES.end());
    return aEntries;
}

/// An entry as a person reads it: "Text <command>", a submenu's entries in braces, separated
/// by " | ", and "---" for a separator.
std::string describe(const MenuItem& rItem) {
    if (rItem.kind == MenuItem::Kind::Separator)
        return "---";
    std::string aEntry = rItem.label.toUtf8() + " <" + rItem.commandUrl.toUtf8() + ">";
    if (rItem.kind == MenuItem::Kind::Submenu) {
        const char* pSeparator = "";
        aEntry.append(" {");
        for (const MenuItem& rSubItem : rItem.submenu)
            aEntry.append(std::exchange(pSeparator, " | ")).append(describe(rSubItem));
        aEntry.append("}");
    }
    return aEntry;
}

Strings describe(const ContextMenu& rMenu) {
    Strings aEntries;
    for (std::size_t i = 0; i < rMenu.size(); ++i)
        aEntries.push_back(describe(rMenu.item(i)));
    return aEntries;
}

/// An interceptor of another component, registered before the add-on's and so asked after it:
/// it is asked only when the add-on's interceptor lets the menu go on.
class LaterInterceptor : public WeakImplHelper1<XContextMenuInterceptor> {
public:
    ContextMenuInterceptorAction notifyContextMenuExecute(const ContextMenuExecuteEvent&) override {
        ++m_nAsked;
        return ContextMenuInterceptorAction::IGNORED;
    }
    int asked() const { return m_nAsked; }

private:
    int m_nAsked = 0;
};

/// The host's locale for as long as it lives; the suite's other tests read it in English.
class HostLocale {
public:
    HostLocale(Reference<XMultiServiceFactory> xSMGR, const char* pLocale)
        : m_xSMGR(std::move(xSMGR)) {
        set(pLocale);
    }
    ~HostLocale() { set("en-US"); }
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

class ContextMenuTest : public setup_test::RoutedWindowFixture {
protected:
    /// A text window whose view has the add-on's interceptor, as the job leaves it; the text
    /// from `nStart` to `nEnd` is selected.
    workbench::TextWindow textWindow(std::int32_t nStart, std::int32_t nEnd) {
        workbench::TextWindow aWindow = openTextWindow({"one Two  three"});
        intercept(aWindow.view);
        aWindow.view->selectRange(nStart, nEnd);
        return aWindow;
    }
    void intercept(const Reference<workbench::DocumentController>& xView) {
        xView->registerContextMenuInterceptor(m_xLater.get());
        xView->registerContextMenuInterceptor(new MyContextMenuInterceptor(factory()));
    }
    /// The user opens the view's context menu; `rArm` breaks the host first.
    ContextMenu open(const Reference<workbench::DocumentController>& xView,
                     const ArmFault& rArm = {}) {
        if (rArm)
            rArm(context().faults);
        std::optional<ContextMenu> aMenu = workbench::openContextMenu(xView, Point{12, 34});
        if (!aMenu)
            throw std::logic_error("no context menu was shown");
        return std::move(*aMenu);
    }
    Strings journalDetails(const char* pName) {
        Strings aDetails;
        for (const workbench::Journal::Entry& rEntry : context().journal.entries(pName))
            aDetails.push_back(rEntry.detail);
        return aDetails;
    }

    Reference<LaterInterceptor> m_xLater{new LaterInterceptor};
};

class ContextMenuSelectionTest : public ContextMenuTest {
public:
    Reference<workbench::DocumentController> text(std::int32_t nStart, std::int32_t nEnd) {
        return textWindow(nStart, nEnd).view;
    }
    Reference<workbench::DocumentController> sheet(bool bSelectCell) {
        const workbench::SpreadsheetWindow aWindow = openSpreadsheetWindow();
        intercept(aWindow.view);
        if (bSelectCell)
            aWindow.view->selectCells(0, 0, 0, 0);
        return aWindow.view;
    }
    Reference<workbench::DocumentController> drawing(const std::vector<std::size_t>& rShapes) {
        const workbench::DrawingWindow aWindow = openDrawingWindow();
        intercept(aWindow.view);
        aWindow.view->selectShapes(rShapes);
        return aWindow.view;
    }
};

struct SelectionCase {
    const char* pName;
    /// Opens a window with the add-on's interceptor, selects in it and gives its view.
    std::function<Reference<workbench::DocumentController>(ContextMenuSelectionTest&)> open;
    bool bHasText;
};

TEST_F(ContextMenuSelectionTest, TheSubmenuComesExactlyWhenThereIsTextToSearchFor) {
    const SelectionCase aCases[] = {
        {"a selected word", [](auto& t) { return t.text(4, 7); }, true},
        {"a cursor in a word", [](auto& t) { return t.text(5, 5); }, true},
        {"a cursor between two spaces", [](auto& t) { return t.text(8, 8); }, false},
        {"a selected cell", [](auto& t) { return t.sheet(true); }, true},
        {"a selected shape", [](auto& t) { return t.drawing({0}); }, true},
        {"a drawing with nothing selected", [](auto& t) { return t.drawing({}); }, false},
    };
    for (const SelectionCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pName);
        const int nAskedBefore = m_xLater->asked();
        const ContextMenu aMenu = open(rCase.open(*this));
        if (rCase.bHasText) {
            EXPECT_EQ(describe(aMenu), withHostEntries({ENGLISH_SUBMENU, "---"}));
            EXPECT_EQ(m_xLater->asked(), nAskedBefore) << "the menu is shown as it is now";
        } else {
            EXPECT_EQ(describe(aMenu), HOST_ENTRIES);
            EXPECT_EQ(m_xLater->asked(), nAskedBefore + 1) << "the menu goes on unchanged";
        }
    }
}

struct LocaleCase {
    const char* pLocale;
    Strings expected;
};

// A language chosen while the host runs holds from its next start (the German menu of that
// start is in the workbench's locale_german session): the running host's menus keep speaking
// the language its windows were made in.
TEST_F(ContextMenuTest, TheEntriesSpeakTheLanguageTheHostStartedIn) {
    const LocaleCase aCases[] = {
        {"en-US", withHostEntries({ENGLISH_SUBMENU, "---"})},
        {"de", withHostEntries({ENGLISH_SUBMENU, "---"})},
    };
    const workbench::TextWindow aWindow = textWindow(4, 7);
    for (const LocaleCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pLocale);
        const HostLocale aLocale(factory(), rCase.pLocale);
        EXPECT_EQ(describe(open(aWindow.view)), rCase.expected);
    }
}

// The job registers an interceptor on each of its runs, so a view may have two of them.
TEST_F(ContextMenuTest, EveryMenuGetsOneSubmenuOfItsOwn) {
    const workbench::TextWindow aWindow = textWindow(4, 7);
    aWindow.view->registerContextMenuInterceptor(new MyContextMenuInterceptor(factory()));
    const ContextMenu aFirst = open(aWindow.view);
    const ContextMenu aSecond = open(aWindow.view);
    EXPECT_EQ(describe(aFirst), withHostEntries({ENGLISH_SUBMENU, "---"}));
    EXPECT_EQ(describe(aSecond), describe(aFirst));
}

// The submenu entry is made whole before it goes in: its submenu first, then that submenu set,
// then the label read and set, then its command. A host that checks an entry as it is set up
// sees it always with its submenu.
TEST_F(ContextMenuTest, TheSubmenuEntryGetsItsSubmenuBeforeItsLabelAndCommand) {
    const workbench::TextWindow aWindow = textWindow(4, 7);
    context().journal.clear();
    open(aWindow.view);

    Strings aSteps;
    for (const workbench::Journal::Entry& rEntry : context().journal.entries()) {
        if (rEntry.operation == "ActionTriggerContainer.insertByIndex")
            break;
        if (rEntry.operation == "ActionTriggerContainer.createInstance" ||
            rEntry.operation == "MenuEntry.setPropertyValue")
            aSteps.push_back(rEntry.operation + " " + rEntry.detail);
        else if (rEntry.operation == "ConfigurationAccess.getByName" &&
                 rEntry.detail.ends_with(" vnd.qir.search:SubMenu"))
            aSteps.push_back("the submenu's label is read");
    }
    EXPECT_EQ(
        aSteps,
        (Strings{"ActionTriggerContainer.createInstance com.qir.vost.ui.ActionTrigger",
                 "ActionTriggerContainer.createInstance com.qir.vost.ui.ActionTriggerContainer",
                 "MenuEntry.setPropertyValue com.qir.vost.ui.ActionTrigger SubContainer",
                 "the submenu's label is read",
                 "MenuEntry.setPropertyValue com.qir.vost.ui.ActionTrigger Text",
                 "MenuEntry.setPropertyValue com.qir.vost.ui.ActionTrigger CommandURL"}));
}

struct FailureCase {
    const char* pName;
    ArmFault arm;
    Strings expected;
};

TEST_F(ContextMenuTest, AHostFailureWhileEntriesGoInKeepsThoseAlreadyIn) {
    const auto failToMake = [](const char* pService) {
        return [pService](workbench::FaultInjector& rFaults) {
            rFaults.armForService("ActionTriggerContainer.createInstance", pService,
                                  RuntimeException("no menu element"));
        };
    };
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
    const workbench::TextWindow aWindow = textWindow(4, 7);
    for (const FailureCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pName);
        const int nAskedBefore = m_xLater->asked();
        EXPECT_EQ(describe(open(aWindow.view, rCase.arm)), rCase.expected);
        EXPECT_TRUE(context().faults.unfired().empty());
        EXPECT_EQ(m_xLater->asked(), nAskedBefore) << "the menu is shown as the add-on left it";
    }
    EXPECT_EQ(context().journal.count("ContextMenu.interceptorFailed"), 0u);
}

TEST_F(ContextMenuTest, LabelsTheStoreCannotReadAreEmptyAndTheEntriesStillWork) {
    const workbench::TextWindow aWindow = textWindow(4, 7);
    ContextMenu aMenu = open(aWindow.view, [](workbench::FaultInjector& rFaults) {
        rFaults.arm("ConfigurationAccess.getByName", RuntimeException("unreadable"),
                    workbench::FaultInjector::ALWAYS);
    });
    context().faults.disarm("ConfigurationAccess.getByName");

    EXPECT_EQ(describe(aMenu), withHostEntries({" <vnd.qir.search:SubMenu> {"
                                                " <vnd.qir.search:SearchOnWeb> | "
                                                " <vnd.qir.search:CreateSearchLink> | ---}",
                                                "---"}));
    ASSERT_NE(aMenu.openSubmenu(0), nullptr);
    EXPECT_TRUE(aMenu.openSubmenu(0)->choose(0));
    EXPECT_EQ(journalDetails("SystemShellExecute.launch"),
              Strings{"https://duckduckgo.com/?q=Two"});
}

TEST_F(ContextMenuTest, ChoosingAnEntryRunsItsCommandThroughTheWindowsHandler) {
    const workbench::TextWindow aWindow = textWindow(4, 7);
    ContextMenu aMenu = open(aWindow.view);
    ContextMenu* pSubmenu = aMenu.openSubmenu(0);
    ASSERT_NE(pSubmenu, nullptr);

    EXPECT_TRUE(pSubmenu->choose(0));
    EXPECT_EQ(journalDetails("SystemShellExecute.launch"),
              Strings{"https://duckduckgo.com/?q=Two"});

    EXPECT_TRUE(pSubmenu->choose(1));
    const workbench::TextBody& rBody = aWindow.document->body();
    ASSERT_EQ(rBody.hyperlinks().size(), 1u);
    EXPECT_EQ(rBody.textOf(rBody.hyperlinks().front().span).toUtf8(), "Two");
    EXPECT_EQ(rBody.hyperlinks().front().url.toUtf8(), "https://duckduckgo.com/?q=Two");
    EXPECT_EQ(rBody.content().toUtf8(), "one Two  three") << "the word is linked, not repeated";
    EXPECT_EQ(context().journal.count("ContextMenu.callFailed"), 0u);
}

} // namespace
