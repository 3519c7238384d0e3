// SPDX-License-Identifier: Apache-2.0
// The toggle button on the host's main toolbar: where it goes, that it goes there once and into
// the window only, and which host failures end the insertion silently or pass on.
#include "ToolbarFixture.hxx"

#include <toolbar/DynamicToolbarButton.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>
#include <services/ui/toolbars/ToolbarRebuild.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

using namespace vost;
using toolbar_test::describe;
using toolbar_test::STANDARD_TOOLBAR;
using toolbar_test::toolbarItems;
using toolbar_test::toolbarOf;

namespace {

using Items = std::vector<std::string>;

// Also the text expected in the described item lists, where a button appears as its command URL.
const std::string TOGGLE = "vnd.qir.search:ToggleTrevikBar";

// Three views of a toolbar are compared here: the items a window shows, those stored for the text
// module, and the raw records. The insertion may change the first and must leave the second as it
// was.
class DynamicToolbarButtonTest : public toolbar_test::ToolbarFixture {
protected:
    /// A window of the kind asked for whose main toolbar shows `rItems`, as after the user
    /// changed it.
    Reference<XFrame> windowWithMainToolbar(bool bDatabase, const Items& rItems) {
        const Reference<XFrame> xFrame =
            bDatabase ? Reference<XFrame>(openDatabaseWindow().frame) : textFrame("text");
        // Replaces what the window opened with, so a case controls the full item list, down to an
        // empty one.
        mainToolbar(xFrame, bDatabase)->rebuild(toolbarItems(rItems));
        return xFrame;
    }
    static Reference<workbench::Toolbar> mainToolbar(const Reference<XFrame>& xFrame,
                                                     bool bDatabase) {
        // The two kinds of window name their main toolbar differently, so the flag has to match
        // the window that xFrame belongs to.
        return toolbarOf(xFrame, bDatabase ? "toolbar" : "standardbar");
    }
    static Items mainToolbarItems(const Reference<XFrame>& xFrame, bool bDatabase = false) {
        return describe(mainToolbar(xFrame, bDatabase)->items());
    }
    Items storedStandardToolbar() {
        // The result is dereferenced at once, so the text module must have a stored standard
        // toolbar when this is called.
        return describe(*workbench::ModuleToolbarStore::of(context()).storedItems(
            workbench::TEXT_DOCUMENT_MODULE, STANDARD_TOOLBAR));
    }
};

// `items` is what the toolbar shows before the insertion, `expected` what it shows after one call.
// `database` selects the window kind and with it the reference command, the side of it and whether
// a separator follows.
struct PlacementCase {
    const char* name;
    bool database;
    Items items;
    Items expected;
};

TEST_F(DynamicToolbarButtonTest, TheButtonGoesBesideTheLastReferenceCommand) {
    // In a text window the button goes behind the last ".kiv:Zoom"; in a database window it goes
    // in front of the last ".kiv:HelpIndex", followed by a separator. With two helps at 0 and 2,
    // the button takes 2, the separator 3 and the second help moves to 4. Without the reference
    // command both kinds append at the end.
    const PlacementCase cases[] = {
        {"after the zoom of a text window's installed toolbar",
         false,
         {".kiv:Open", ".kiv:Save", ".kiv:Print", ".kiv:Copy", ".kiv:Paste", ".kiv:Zoom",
          ".kiv:HelpIndex"},
         {".kiv:Open", ".kiv:Save", ".kiv:Print", ".kiv:Copy", ".kiv:Paste", ".kiv:Zoom", TOGGLE,
          ".kiv:HelpIndex"}},
        {"before the help of a database window, with a separator",
         true,
         {".kiv:DBNewForm", ".kiv:Open", ".kiv:Save", ".kiv:HelpIndex"},
         {".kiv:DBNewForm", ".kiv:Open", ".kiv:Save", TOGGLE, "---", ".kiv:HelpIndex"}},
        {"at the end without the zoom",
         false,
         {".kiv:Open", ".kiv:Save"},
         {".kiv:Open", ".kiv:Save", TOGGLE}},
        {"at the end without the help, separator last",
         true,
         {".kiv:Open"},
         {".kiv:Open", TOGGLE, "---"}},
        {"after the second of two zooms",
         false,
         {".kiv:Zoom", ".kiv:Open", ".kiv:Zoom", ".kiv:Save"},
         {".kiv:Zoom", ".kiv:Open", ".kiv:Zoom", TOGGLE, ".kiv:Save"}},
        {"before the second of two helps",
         true,
         {".kiv:HelpIndex", ".kiv:Open", ".kiv:HelpIndex"},
         {".kiv:HelpIndex", ".kiv:Open", TOGGLE, "---", ".kiv:HelpIndex"}},
        {"alone on an empty text toolbar", false, {}, {TOGGLE}},
        {"first on an empty database toolbar", true, {}, {TOGGLE, "---"}},
        {"past an item whose command is no string",
         false,
         {"#5", ".kiv:Zoom", ".kiv:Save"},
         {"<none>", ".kiv:Zoom", TOGGLE, ".kiv:Save"}},
        {"an item whose command is no string does not count as the help",
         true,
         {"#7", ".kiv:HelpIndex"},
         {"<none>", TOGGLE, "---", ".kiv:HelpIndex"}},
        {"the reference in other letter case is not the reference",
         false,
         {".kiv:zoom", ".kiv:Save"},
         {".kiv:zoom", ".kiv:Save", TOGGLE}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, because a toolbar that already has the button would not get
        // another.
        const Reference<XFrame> xFrame = windowWithMainToolbar(c.database, c.items);
        DynamicToolbarButton::InsertTrevikButton(xFrame);
        EXPECT_EQ(mainToolbarItems(xFrame, c.database), c.expected);
    }
}

TEST_F(DynamicToolbarButtonTest, TheRecordsCarryOnlyTheCommandAndTheType) {
    const Reference<XFrame> xFrame = openDatabaseWindow().frame;
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    const workbench::ToolbarItems aItems = mainToolbar(xFrame, true)->items();
    // Four installed items plus the button and its separator. The help was at index 3, so the
    // button now sits there, the separator at 4 and the help at 5.
    ASSERT_EQ(aItems.size(), 6u);
    const std::pair<std::size_t, const char*> records[] = {{3, "vnd.qir.search:ToggleTrevikBar"},
                                                           {4, ""}};
    for (const auto& [nIndex, pCommand] : records) {
        SCOPED_TRACE(nIndex);
        const workbench::ToolbarItem& rItem = aItems[nIndex];
        // Exactly two properties, so a label or any other extra would fail here.
        ASSERT_EQ(rItem.getLength(), 2);
        EXPECT_EQ(rItem[0].Name.toUtf8(), "CommandURL");
        EXPECT_EQ(rItem[0].Value.get<OUString>().toUtf8(), pCommand);
        EXPECT_EQ(rItem[1].Name.toUtf8(), "Type");
        // The type is read as a 16 bit integer: 0 for the button at index 3, 1 for the separator
        // at index 4. The separator still carries a command, an empty one.
        EXPECT_EQ(rItem[1].Value.get<std::int16_t>(), nIndex == 3 ? 0 : 1);
        for (const PropertyValue& rProperty : rItem) {
            EXPECT_EQ(rProperty.Handle, 0);
            EXPECT_EQ(rProperty.State, PropertyState::DIRECT_VALUE);
        }
    }
}

TEST_F(DynamicToolbarButtonTest, InsertingAgainLeavesOneButton) {
    for (const bool bDatabase : {false, true}) {
        SCOPED_TRACE(bDatabase ? "database" : "text");
        // The zoom is a reference for the text window only; the database window finds no help here
        // and appends. Both ways of placing the button are thus repeated.
        const Reference<XFrame> xFrame = windowWithMainToolbar(bDatabase, {".kiv:Zoom"});
        DynamicToolbarButton::InsertTrevikButton(xFrame);
        const Items aOnce = mainToolbarItems(xFrame, bDatabase);
        // The first insertion applies settings legitimately, so its entries are removed before
        // counting those of the repeats.
        context().journal.clear();
        DynamicToolbarButton::InsertTrevikButton(xFrame);
        DynamicToolbarButton::InsertTrevikButton(xFrame);
        EXPECT_EQ(mainToolbarItems(xFrame, bDatabase), aOnce);
        // Equal items alone would not show that the repeats stopped early; this shows that they
        // did not write the same toolbar back.
        EXPECT_EQ(context().journal.count("Toolbar.setSettings"), 0u);
    }
}

TEST_F(DynamicToolbarButtonTest, AToolbarThatCarriesTheButtonAnywhereIsLeftAlone) {
    const Reference<XFrame> xFrame =
        windowWithMainToolbar(false, {TOGGLE, ".kiv:Open", ".kiv:Zoom"});
    context().journal.clear();
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    EXPECT_EQ(mainToolbarItems(xFrame), (Items{TOGGLE, ".kiv:Open", ".kiv:Zoom"}));
    EXPECT_EQ(context().journal.count("IndexContainer.insertByIndex"), 0u);
}

TEST_F(DynamicToolbarButtonTest, TheButtonStaysOutOfTheStoredConfigurationAndComesBack) {
    const Items aStored = storedStandardToolbar();
    const Reference<XFrame> xFrame = textFrame("text");
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    // One item more in the window and none in the store: the text toolbar gets no separator, so
    // the sizes differ by exactly 1.
    ASSERT_EQ(mainToolbarItems(xFrame).size(), aStored.size() + 1);
    EXPECT_EQ(storedStandardToolbar(), aStored);
    // The toolbar is made non-persistent while the new items are applied, which keeps them out of
    // the store. Afterwards the flag has to be back at true.
    EXPECT_EQ(mainToolbar(xFrame, false)->getPropertyValue("Persistent").get<bool>(), true);

    // The user resets the module's toolbar: every window rebuilds it from what is stored.
    workbench::rebuildToolbarOfModule(context(), workbench::TEXT_DOCUMENT_MODULE, STANDARD_TOOLBAR);
    // The rebuild drops the button because the store never had it. It stays away until the next
    // insertion, which finds a toolbar without it and adds it again.
    EXPECT_EQ(mainToolbarItems(xFrame), aStored);

    DynamicToolbarButton::InsertTrevikButton(xFrame);
    EXPECT_EQ(mainToolbarItems(xFrame).size(), aStored.size() + 1);
    EXPECT_EQ(storedStandardToolbar(), aStored);
    // A window opened now starts from the stored toolbar, without the button.
    EXPECT_EQ(mainToolbarItems(textFrame("another")), aStored);
}

TEST_F(DynamicToolbarButtonTest, WhereThereIsNoToolbarNothingHappens) {
    const Reference<XFrame> xDatabase = openDatabaseWindow().frame;
    // Each case lacks a different link on the way from frame to toolbar: the frame itself, its
    // layout manager, or the toolbar element.
    const struct {
        const char* name;
        std::function<void()> insert;
    } cases[] = {
        {"no frame", [] { DynamicToolbarButton::InsertTrevikButton(Reference<XFrame>()); }},
        {"no layout manager",
         [&] {
             DynamicToolbarButton::InsertTrevikButton(
                 textFrame("text", {workbench::FrameLayout::NoLayoutManager}));
         }},
        {"a toolbar the window has not made",
         [&] {
             // Names the toolbar and the reference command directly, so that a database window can
             // be asked for the text window's standard toolbar, which it does not have.
             DynamicToolbarButton::InsertTrevikButtonToToolbar(STANDARD_TOOLBAR, ".kiv:Zoom", false,
                                                               false, xDatabase);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context().journal.clear();
        EXPECT_NO_THROW(c.insert());
        // Shows that the insertion ended before reading any toolbar, not merely that it left one
        // unchanged.
        EXPECT_EQ(context().journal.count("Toolbar.getSettings"), 0u);
    }
    // The database window's own toolbar keeps its four installed items; the request for the absent
    // one did not fall back to it.
    EXPECT_EQ(mainToolbarItems(xDatabase, true).size(), 4u);
}

TEST_F(DynamicToolbarButtonTest, ALayoutManagerWithoutEventsStillGetsTheButton) {
    const Reference<XFrame> xFrame =
        textFrame("text", {workbench::FrameLayout::LayoutManagerWithoutEvents});
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    // The installed text toolbar has the zoom at index 5, so the button follows at 6.
    EXPECT_EQ(mainToolbarItems(xFrame)[6], TOGGLE);
}

TEST_F(DynamicToolbarButtonTest, AFailureWhileApplyingIsDroppedAndTheWindowKeepsItsToolbar) {
    const Items aStored = storedStandardToolbar();
    // The three operations that change something: building the new item list, switching the
    // persistence and handing the items over. A failure in any of them is swallowed, unlike one in
    // the reading steps before.
    for (const char* pOperation :
         {"IndexContainer.insertByIndex", "Toolbar.setPropertyValue", "Toolbar.setSettings"}) {
        SCOPED_TRACE(pOperation);
        // Opened before the fault is armed, so that the fault is met by the insertion and not by
        // the setup.
        const Reference<XFrame> xFrame = textFrame("text");
        context().faults.arm(
            pOperation, IllegalArgumentException(OUString("refused"), Reference<XInterface>(), 0));
        EXPECT_NO_THROW(DynamicToolbarButton::InsertTrevikButton(xFrame));
        EXPECT_EQ(mainToolbarItems(xFrame), aStored);

        // The next occasion inserts it, still into the window only.
        DynamicToolbarButton::InsertTrevikButton(xFrame);
        EXPECT_EQ(mainToolbarItems(xFrame).size(), aStored.size() + 1);
        EXPECT_EQ(storedStandardToolbar(), aStored);
    }
}

// The persistence is switched off before the items are handed over and back on only after that
// succeeds. When the handover is refused, the exception is dropped and the flag remains false.
TEST_F(DynamicToolbarButtonTest, AFailedApplyMayLeaveTheToolbarNotPersistent) {
    const Reference<XFrame> xFrame = textFrame("text");
    context().faults.arm("Toolbar.setSettings", RuntimeException(OUString("refused")));
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    EXPECT_EQ(mainToolbar(xFrame, false)->getPropertyValue("Persistent").get<bool>(), false);
}

// These operations find the kind of window, its layout manager, the toolbar and the items already
// on it. Nothing has been changed when one of them fails, and the caller gets the exception.
TEST_F(DynamicToolbarButtonTest, FailuresBeforeInsertingPassOn) {
    for (const char* pOperation :
         {"Frame.getController", "Controller.getModel", "Model.supportsService",
          "Frame.getPropertyValue", "LayoutManager.getElement", "Toolbar.getSettings",
          "IndexAccess.getCount", "IndexAccess.getByIndex"}) {
        SCOPED_TRACE(pOperation);
        const Reference<XFrame> xFrame = textFrame("text");
        // Read before arming, so that the fault is left for the insertion to meet.
        const Items aBefore = mainToolbarItems(xFrame);
        context().faults.arm(pOperation, RuntimeException(OUString("host broken")));
        EXPECT_THROW(DynamicToolbarButton::InsertTrevikButton(xFrame), RuntimeException);
        // An exception passed on must not come with a half done insertion: the window shows the
        // same items as before the call.
        EXPECT_EQ(mainToolbarItems(xFrame), aBefore);
    }
}

TEST_F(DynamicToolbarButtonTest, DoesSupportServiceAsksTheModel) {
    const Reference<XModel> xText = textFrame("text")->getController()->getModel();
    const Reference<XModel> xDatabase = openDatabaseWindow().frame->getController()->getModel();
    const OUString aDatabaseService(workbench::DATABASE_DOCUMENT_MODULE);
    // A missing model counts as not supporting the service; the null reference gives false and no
    // exception.
    EXPECT_FALSE(DoesSupportService(Reference<XModel>(), aDatabaseService));
    EXPECT_FALSE(DoesSupportService(xText, aDatabaseService));
    EXPECT_TRUE(DoesSupportService(xText, OUString(workbench::TEXT_DOCUMENT_MODULE)));
    EXPECT_TRUE(DoesSupportService(xDatabase, aDatabaseService));
}

} // namespace
