// SPDX-License-Identifier: Apache-2.0
// A toolbar's item list: copies that change nothing until applied, "Persistent" against the
// module's stored configuration, and rebuilds from it.
#include <LayoutHelpers.hxx>

#include <TestHost.hxx>
#include <ToolbarResources.hxx>

#include <services/core/container/IndexedObjects.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>
#include <services/ui/toolbars/ToolbarRebuild.hxx>

#include <vost/Exceptions.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/container/XIndexContainer.hxx>
#include <vost/frame/XLayoutManagerEventBroadcaster.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using namespace testing_support;
using namespace std::string_literals;

namespace {

const std::string TOGGLE = "vnd.qir.search:ToggleTrevikBar";

// Looks the toolbar up in the frame's layout manager on every call, so a check made after a
// rebuild sees the element that is there now and not one held from before.
Reference<XUIElement> toolbarOf(const Reference<Frame>& xFrame, const OUString& rToolbar) {
    return ownLayoutManager(xFrame)->getElement(rToolbar);
}

// Reads the module's store and no window. A toolbar that is not stored makes value() throw, so it
// fails the test instead of passing for an empty one.
std::vector<std::string> storedCommands(HostContext& rContext, const char* pModule,
                                        const OUString& rToolbar) {
    std::vector<std::string> commands;
    for (const OUString& rCommand :
         commandsOf(workbench::ModuleToolbarStore::of(rContext)
                        .storedItems(OUString::fromUtf8(pModule), rToolbar)
                        .value()))
        commands.push_back(rCommand.toUtf8());
    return commands;
}

class ToolbarSettingsTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so nothing one test stores in this host
    // is seen by the next.
    TestHost host;
};

TEST_F(ToolbarSettingsTest, AWritableCopyChangesNothingUntilItIsApplied) {
    TextWindow window = openText(host.host(), {"text"});
    const Reference<XUIElement> xToolbar = toolbarOf(window.frame, STANDARD_BAR);
    const Reference<XUIElementSettings> xSettings(xToolbar, UNO_QUERY_THROW);
    EXPECT_EQ(commandsShown(xToolbar), INSTALLED_STANDARD_BAR);
    // The plain query gives an empty reference where the interface is missing, which is what is
    // wanted here; the throwing query would end the test.
    EXPECT_FALSE(Reference<XIndexContainer>(xSettings->getSettings(false), UNO_QUERY).is())
        << "the read-only list must not be writable";

    const Reference<XIndexContainer> xItems(xSettings->getSettings(true), UNO_QUERY_THROW);
    // The order of the two edits matters for the result: the button goes in at 6 and then moves to
    // 5 when the first item is removed. The expected list below is built in the same order.
    xItems->insertByIndex(6, Any(commandButton(u8(TOGGLE))));
    xItems->removeByIndex(0);
    EXPECT_EQ(commandsShown(xToolbar), INSTALLED_STANDARD_BAR);

    xSettings->setSettings(Reference<XIndexAccess>(xItems));
    std::vector<std::string> expected = withCommandAt(INSTALLED_STANDARD_BAR, 6, TOGGLE);
    expected.erase(expected.begin());
    EXPECT_EQ(commandsShown(xToolbar), expected);

    // What was applied is the toolbar's own: the list handed in stays a separate copy.
    xItems->removeByIndex(0);
    EXPECT_EQ(commandsShown(xToolbar), expected);
    window.frame->dispose();
}

TEST_F(ToolbarSettingsTest, PersistentDecidesWhetherTheModulesStoredToolbarTakesTheItems) {
    for (const bool bPersistent : {true, false}) {
        SCOPED_TRACE(bPersistent ? "persistent" : "this window only");
        // Each pass needs its own host: the first stores the button for the module, and the second
        // expects to find the installed list there.
        TestHost fresh;
        TextWindow window = openText(fresh.host(), {"text"});
        addButton(toolbarOf(window.frame, STANDARD_BAR), TOGGLE, bPersistent);
        // An index equal to the size means behind the last item, which is where the added button
        // is expected.
        const std::vector<std::string> withButton =
            withCommandAt(INSTALLED_STANDARD_BAR, INSTALLED_STANDARD_BAR.size(), TOGGLE);
        EXPECT_EQ(commandsShown(toolbarOf(window.frame, STANDARD_BAR)), withButton);

        EXPECT_EQ(storedCommands(fresh.context(), TEXT_DOCUMENT_MODULE, STANDARD_BAR),
                  bPersistent ? withButton : INSTALLED_STANDARD_BAR);
        EXPECT_EQ(storedCommands(fresh.context(), SPREADSHEET_DOCUMENT_MODULE, STANDARD_BAR),
                  INSTALLED_STANDARD_BAR)
            << "another module's toolbar is stored apart";
        // A window opened afterwards takes its items from the store, so it has the button if the
        // change was persistent and the installed list if not.
        TextWindow later = openText(fresh.host(), {"text"});
        EXPECT_EQ(commandsShown(toolbarOf(later.frame, STANDARD_BAR)),
                  bPersistent ? withButton : INSTALLED_STANDARD_BAR);
        for (const Reference<Frame>& xFrame : {window.frame, later.frame})
            xFrame->dispose();
    }
}

TEST_F(ToolbarSettingsTest, ARebuildDropsWindowOnlyItemsInEveryWindowOfTheModuleAndNoOther) {
    TextWindow first = openText(host.host(), {"one"});
    TextWindow second = openText(host.host(), {"two"});
    SpreadsheetWindow sheet = openSpreadsheetWindow(host.host().context, {});
    std::vector<std::string> log;
    std::vector<Reference<RecordingLayoutListener>> listeners;
    for (const Reference<Frame>& xFrame : {first.frame, second.frame, sheet.frame}) {
        // The last argument makes the change a window-only one: the store keeps the installed
        // list, and that is what a rebuild goes back to.
        addButton(toolbarOf(xFrame, STANDARD_BAR), TOGGLE, false);
        // The frames are told apart by object identity. Both text windows log under the same word,
        // so the log shows how many of them announced something but not which one.
        listeners.emplace_back(
            new RecordingLayoutListener(xFrame.get() == sheet.frame.get() ? "sheet" : "text", log));
        ownLayoutManager(xFrame)->addLayoutManagerEventListener(listeners.back().get());
    }
    addButton(toolbarOf(first.frame, SEARCH_TOOLBAR), ".kiv:Bold", false);
    ownLayoutManager(first.frame)->hideElement(SEARCH_TOOLBAR);
    // Discards what the preparations above reported, such as the hiding, so that the log holds
    // nothing but the effects of the rebuild.
    log.clear();

    rebuildToolbarOfModule(host.context(), TEXT_DOCUMENT_MODULE, STANDARD_BAR);

    EXPECT_EQ(commandsShown(toolbarOf(first.frame, STANDARD_BAR)), INSTALLED_STANDARD_BAR);
    EXPECT_EQ(commandsShown(toolbarOf(second.frame, STANDARD_BAR)), INSTALLED_STANDARD_BAR);
    // The spreadsheet window is the control: it belongs to another module and keeps its
    // window-only button.
    EXPECT_EQ(commandsShown(toolbarOf(sheet.frame, STANDARD_BAR)),
              withCommandAt(INSTALLED_STANDARD_BAR, INSTALLED_STANDARD_BAR.size(), TOGGLE));
    EXPECT_EQ(commandsShown(toolbarOf(first.frame, SEARCH_TOOLBAR)).back(), ".kiv:Bold")
        << "only the toolbar rebuilt changes";
    // Made anew while shown, the toolbar is announced visible, so its window can put back what
    // it adds to it.
    const std::vector<std::string> expected{"text: visible "s + STANDARD_TOOLBAR_URL,
                                            "text: visible "s + STANDARD_TOOLBAR_URL};
    // One entry for each of the two text windows, and none for the spreadsheet or for the search
    // toolbar.
    EXPECT_EQ(log, expected);

    // Where it is hidden, a toolbar is rebuilt quietly; updateSettings rebuilds one window's.
    log.clear();
    rebuildToolbarOfModule(host.context(), TEXT_DOCUMENT_MODULE, SEARCH_TOOLBAR);
    // The installed search toolbar has four controls; with ".kiv:Bold" still there it would be
    // five. The toolbar is rebuilt in the first window too, although it is hidden there.
    EXPECT_EQ(commandsShown(toolbarOf(first.frame, SEARCH_TOOLBAR)).size(), 4u);
    EXPECT_EQ(log, std::vector<std::string>{"text: visible "s + SEARCH_TOOLBAR_URL})
        << "only the second window shows it";
    // The spreadsheet's toolbar was left alone by both module rebuilds, so its button was still
    // there to be dropped by this call.
    Reference<XUIElementSettings>(toolbarOf(sheet.frame, STANDARD_BAR), UNO_QUERY_THROW)
        ->updateSettings();
    EXPECT_EQ(commandsShown(toolbarOf(sheet.frame, STANDARD_BAR)), INSTALLED_STANDARD_BAR);
    for (const Reference<Frame>& xFrame : {first.frame, second.frame, sheet.frame})
        xFrame->dispose();
}

/// The element blocks of the items `xToolbar` shows: equal blocks are one list shared.
std::vector<const PropertyValue*> itemBlocks(const Reference<XUIElement>& xToolbar) {
    // These pointers are compared and not followed. They keep no item alive, so equal addresses
    // prove sharing just as long as the toolbars still hold their lists.
    std::vector<const PropertyValue*> blocks;
    for (const Sequence<PropertyValue>& rItem : toolbarItemsFrom(
             Reference<XUIElementSettings>(xToolbar, UNO_QUERY_THROW)->getSettings(false)))
        blocks.push_back(rItem.getConstArray());
    return blocks;
}

// Each open window holding a copy of the installed items of its main toolbar would cost
// memory for every window open.
TEST_F(ToolbarSettingsTest, WindowsShareTheInstalledItemsOfTheMainToolbarUntilOneChangesThem) {
    TextWindow first = openText(host.host(), {"one"});
    TextWindow second = openText(host.host(), {"two"});
    SpreadsheetWindow sheet = openSpreadsheetWindow(host.host().context, {});
    const std::vector<const PropertyValue*> shared =
        itemBlocks(toolbarOf(first.frame, STANDARD_BAR));
    // Two empty lists would compare equal without anything being shared, so the number of items is
    // settled first.
    ASSERT_EQ(shared.size(), INSTALLED_STANDARD_BAR.size());
    EXPECT_EQ(itemBlocks(toolbarOf(second.frame, STANDARD_BAR)), shared);
    EXPECT_EQ(itemBlocks(toolbarOf(sheet.frame, STANDARD_BAR)), shared)
        << "every module but the database's starts from the one installed list";

    addButton(toolbarOf(second.frame, STANDARD_BAR), TOGGLE, false);
    EXPECT_EQ(commandsShown(toolbarOf(first.frame, STANDARD_BAR)), INSTALLED_STANDARD_BAR);
    // The first window still has the very same blocks, so the change went to a list of the second
    // window's own. Whether that list goes on sharing its unchanged items is not checked.
    EXPECT_EQ(itemBlocks(toolbarOf(first.frame, STANDARD_BAR)), shared);
    EXPECT_EQ(commandsShown(toolbarOf(second.frame, STANDARD_BAR)),
              withCommandAt(INSTALLED_STANDARD_BAR, INSTALLED_STANDARD_BAR.size(), TOGGLE));
    for (const Reference<Frame>& xFrame : {first.frame, second.frame, sheet.frame})
        xFrame->dispose();
}

TEST_F(ToolbarSettingsTest, TheDatabaseWindowHasItsOwnMainToolbarAndSaysWhatItIs) {
    DatabaseWindow window = openDatabaseWindow(host.host().context);
    EXPECT_EQ(
        commandsShown(toolbarOf(window.frame, DATABASE_BAR)),
        (std::vector<std::string>{".kiv:DBNewForm", ".kiv:Open", ".kiv:Save", ".kiv:HelpIndex"}));
    // The document is asked through its model which services it supports; the module identifiers
    // double as service names here.
    const Reference<XServiceInfo> xModel(window.frame->getController()->getModel(),
                                         UNO_QUERY_THROW);
    EXPECT_TRUE(xModel->supportsService(DATABASE_DOCUMENT_MODULE));
    EXPECT_FALSE(xModel->supportsService(TEXT_DOCUMENT_MODULE));
    window.frame->dispose();
}

TEST_F(ToolbarSettingsTest, WhatIsNoItemListOrNoPropertyIsRefusedAndChangesNothing) {
    TextWindow window = openText(host.host(), {"text"});
    const Reference<XUIElement> xToolbar = toolbarOf(window.frame, STANDARD_BAR);
    const Reference<XUIElementSettings> xSettings(xToolbar, UNO_QUERY_THROW);
    const Reference<XPropertySet> xProperties(xToolbar, UNO_QUERY_THROW);
    const Reference<XIndexContainer> xItems(xSettings->getSettings(true), UNO_QUERY_THROW);
    // Kept to show that none of the refused calls below altered the copy.
    const std::int32_t nCount = xItems->getCount();

    // The bounds differ by operation: inserting is tried at nCount + 1, while for replacing nCount
    // itself is already too far, as no item stands there.
    EXPECT_THROW(xItems->insertByIndex(nCount + 1, Any(commandButton(u8(TOGGLE)))),
                 IllegalArgumentException);
    // Here the index is fine and the value is wrong: a bare string instead of a property list.
    EXPECT_THROW(xItems->insertByIndex(0, Any(u8(TOGGLE))), IllegalArgumentException);
    EXPECT_THROW(xItems->replaceByIndex(nCount, Any(commandButton(u8(TOGGLE)))),
                 IllegalArgumentException);
    EXPECT_THROW(xItems->removeByIndex(-1), IllegalArgumentException);
    EXPECT_EQ(xItems->getCount(), nCount);

    // The first entry is a proper item and the second a number. The list must be refused as a
    // whole, not applied up to the bad entry.
    const Reference<XIndexAccess> xNotItems(new IndexedObjects(
        host.host().context, {Any(commandButton(u8(TOGGLE))), Any(std::int32_t(5))}));
    EXPECT_THROW(xSettings->setSettings(xNotItems), IllegalArgumentException);
    EXPECT_THROW(xSettings->setSettings(Reference<XIndexAccess>()), IllegalArgumentException);
    EXPECT_THROW(xProperties->setPropertyValue("Persistent", Any(u8("no"))),
                 IllegalArgumentException);
    // Property names are matched with their case, so "persistent" is unknown although "Persistent"
    // exists.
    EXPECT_THROW(xProperties->getPropertyValue("persistent"), IllegalArgumentException);
    // The property is true from the start, and the refused string has not changed it.
    EXPECT_TRUE(xProperties->getPropertyValue("Persistent").get<bool>());
    EXPECT_EQ(commandsShown(xToolbar), INSTALLED_STANDARD_BAR);

    window.frame->dispose();
    EXPECT_THROW(xSettings->setSettings(Reference<XIndexAccess>(xItems)), RuntimeException)
        << "a closed window's toolbar takes no items";
    // "Persistent" was still true when the closed toolbar refused the items, so this makes sure
    // that they did not reach the module's store either.
    EXPECT_EQ(storedCommands(host.context(), TEXT_DOCUMENT_MODULE, STANDARD_BAR),
              INSTALLED_STANDARD_BAR);
}

} // namespace
