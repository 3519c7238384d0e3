// SPDX-License-Identifier: Apache-2.0
// Opening a view's context menu: the host's own entries, its interceptors and their answers,
// malformed entries, and working the menu shown.
#include "MenuTesting.hxx"

#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/core/container/IndexedObjects.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>

#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using namespace menu_testing;
using testing_support::TestHost;

namespace {

// Opens context menus over text views on a test host and checks what comes out: the entries and
// their order, which of them are enabled, what choosing one dispatches, and what the journal
// records. Interceptors run scripts inside openContextMenu, so whatever a script needs must be
// registered or armed before the menu is opened. The scripts edit the container they are handed,
// and their answers settle whether those edits reach the ContextMenu that the test then reads. The
// fixture's interceptors log their names to one shared list, and journal counts add up over the
// life of a host unless a test clears the journal.
constexpr Point POSITION{120, 48};

// The order of the members matters: window is built from host, so host has to be declared first
// and is destroyed after it.
struct ContextMenuTest : ::testing::Test {
    TestHost host;
    TextWindow window = testing_support::openText(host.host(), {"hello world"});
    std::vector<std::string> asked;

    // The body runs before any member is destroyed, so the frame is disposed while the host and
    // the list the interceptors write to still exist.
    ~ContextMenuTest() override { window.frame->dispose(); }

    // Registers a scripted interceptor that writes its name to asked when it is called, so the
    // list ends up in calling order. The reference returned is needed just by a test that releases
    // the interceptor again.
    Reference<XContextMenuInterceptor> intercept(const std::string& name,
                                                 ScriptedInterceptor::Script script) {
        Reference<XContextMenuInterceptor> xInterceptor(
            new ScriptedInterceptor(name, asked, std::move(script)));
        window.view->registerContextMenuInterceptor(xInterceptor);
        return xInterceptor;
    }
    // The scripts have run by the time this returns, so the locals they captured can be read
    // straight after. The result is empty when an interceptor cancels the menu.
    std::optional<ContextMenu> open() { return openContextMenu(window.view, POSITION); }
    // Counts from the start of the test or from the last journal.clear(), not from the last
    // open().
    std::size_t journaled(const char* pEvent) { return host.context().journal.count(pEvent); }
};

// Flattens one level of a menu for comparison. Separators appear as "---" so that their position
// is checked too; submenus show just their own label and have to be opened and listed separately.
std::vector<std::string> labelsOf(const ContextMenu& menu) {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < menu.size(); ++i)
        labels.push_back(
            menu.item(i).kind == MenuItem::Kind::Separator ? "---" : menu.item(i).label.toUtf8());
    return labels;
}

const std::vector<std::string> HOST_LABELS{"Cut", "Copy", "Paste"};

// Puts the given labels above the host's, which is where entries inserted at the top end up:
// {"next"} becomes next, Cut, Copy, Paste.
std::vector<std::string> withHostLabels(std::vector<std::string> labels) {
    labels.insert(labels.end(), HOST_LABELS.begin(), HOST_LABELS.end());
    return labels;
}

TEST_F(ContextMenuTest, WithoutInterceptorsTheMenuHoldsTheHostsOwnEntries) {
    const std::optional<ContextMenu> menu = open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(labelsOf(*menu), HOST_LABELS);
    const char* urls[] = {".kiv:Cut", ".kiv:Copy", ".kiv:Paste"};
    for (std::size_t i = 0; i < menu->size(); ++i) {
        EXPECT_EQ(menu->item(i).kind, MenuItem::Kind::Command);
        EXPECT_EQ(menu->item(i).commandUrl.toUtf8(), urls[i]);
    }
    EXPECT_EQ(journaled("ContextMenu.open"), 1u);
}

// Cut and Copy follow the selection when the menu is shown; the text always takes a paste.
TEST_F(ContextMenuTest, TheHostsOwnEntriesFollowTheSelection) {
    // Positions are offsets into "hello world": 3 to 3 selects nothing, 0 to 5 selects "hello",
    // and 11 to 11 is a cursor at the end of the text. The bare cursor comes back after the word
    // to show that Cut and Copy are disabled again once the selection is gone.
    struct Case {
        const char* pSelection;
        std::int32_t nStart, nEnd;
        std::vector<bool> cutCopyPaste;
    };
    for (const Case& c : {Case{"a bare cursor", 3, 3, {false, false, true}},
                          Case{"a word", 0, 5, {true, true, true}},
                          Case{"a cursor again", 11, 11, {false, false, true}}}) {
        // Select before opening, because the enabled states are those of the selection the menu is
        // opened over.
        window.view->selectRange(c.nStart, c.nEnd);
        const std::optional<ContextMenu> menu = open();
        ASSERT_TRUE(menu);
        std::vector<bool> enabled;
        for (std::size_t i = 0; i < menu->size(); ++i)
            enabled.push_back(menu->isEnabled(i));
        EXPECT_EQ(enabled, c.cutCopyPaste) << "over " << c.pSelection;
    }
    window.view->selectRange(6, 11);
    std::optional<ContextMenu> menu = open();
    ASSERT_TRUE(menu);
    // Entry 1 is Copy, enabled here because 6 to 11 selects "world". The count of one below covers
    // the whole test, so it also shows that opening the earlier menus touched no clipboard.
    EXPECT_TRUE(menu->choose(1));
    EXPECT_EQ(journaled("TextView.Clipboard"), 1u);
}

TEST_F(ContextMenuTest, AnInterceptorIsHandedTheMenuTheWindowThePositionAndTheSelection) {
    // The event is copied out of the script so that its members can be compared once the menu is
    // open. The copy holds a reference to the container, which is why its factory can still be
    // asked for at the end.
    ContextMenuExecuteEvent seen;
    std::vector<std::string> entries;
    intercept("only", [&](const ContextMenuExecuteEvent& event) {
        seen = event;
        // Reads the entries as an interceptor would, through the container's generic interface. An
        // element that is not a property set would raise here and leave the list short, which the
        // comparison of the URLs then shows.
        for (std::int32_t i = 0; i < event.ActionTriggerContainer->getCount(); ++i)
            entries.push_back(Reference<XPropertySet>(event.ActionTriggerContainer->getByIndex(i),
                                                      UNO_QUERY_THROW)
                                  ->getPropertyValue("CommandURL")
                                  .get<OUString>()
                                  .toUtf8());
        return Action::IGNORED;
    });
    ASSERT_TRUE(open());
    EXPECT_TRUE(seen.SourceWindow == window.frame->getContainerWindow());
    // The selection handed over is the view itself, seen through its selection interface, not a
    // copy of the selected text.
    EXPECT_TRUE(seen.Selection == Reference<XSelectionSupplier>(window.view));
    EXPECT_EQ(seen.ExecutePosition.X, POSITION.X);
    EXPECT_EQ(seen.ExecutePosition.Y, POSITION.Y);
    EXPECT_EQ(entries, (std::vector<std::string>{".kiv:Cut", ".kiv:Copy", ".kiv:Paste"}));
    EXPECT_TRUE(factoryOf(seen.ActionTriggerContainer).is());
}

TEST_F(ContextMenuTest, TheInterceptorRegisteredLastIsAskedFirstAndAReleasedOneNoMore) {
    // Makes a script that adds one entry and lets the next interceptor continue. The label is
    // captured as a pointer, which suits the string literals passed here.
    const auto continueWith = [](const char* pLabel) {
        return [pLabel](const ContextMenuExecuteEvent& event) {
            insertOnTop(event, pLabel, ".kiv:Nothing");
            return Action::CONTINUE_MODIFIED;
        };
    };
    intercept("first", continueWith("first"));
    const Reference<XContextMenuInterceptor> xSecond = intercept("second", continueWith("second"));
    intercept("third", continueWith("third"));
    std::optional<ContextMenu> menu = open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(asked, (std::vector<std::string>{"third", "second", "first"}));
    // The labels come out in the reverse of the asking order: "third" is asked first and goes on
    // top of Cut, "second" is then put above it, and "first" ends at the top.
    EXPECT_EQ(labelsOf(*menu), withHostLabels({"first", "second", "third"}));

    // The list keeps growing from one open() to the next, so it is emptied to see the second round
    // alone.
    asked.clear();
    window.view->releaseContextMenuInterceptor(xSecond);
    menu = open();
    EXPECT_EQ(asked, (std::vector<std::string>{"third", "first"}));
}

// One answer given by the interceptor asked first, with its outcome: whether there is a menu,
// whether the second interceptor is asked, and the labels shown. The labels stay empty for a
// cancelled menu, as there is nothing to compare them with.
struct AnswerCase {
    Action answer;
    bool shown;
    bool nextAsked;
    std::vector<std::string> labels;
};

TEST_F(ContextMenuTest, EachAnswerDecidesWhatIsShownAndWhoIsAskedNext) {
    // The first interceptor inserts "asked first" in every row, so the labels tell whether its
    // change was kept. IGNORED drops the change but goes on to "next"; EXECUTE_MODIFIED keeps it
    // and stops there; CONTINUE_MODIFIED keeps it and lets "next" add its own above.
    const AnswerCase cases[] = {
        {Action::IGNORED, true, true, withHostLabels({"next"})},
        {Action::CANCELLED, false, false, {}},
        {Action::EXECUTE_MODIFIED, true, false, withHostLabels({"asked first"})},
        {Action::CONTINUE_MODIFIED, true, true, withHostLabels({"next", "asked first"})},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // A window for each case, because interceptors stay registered on their view and those of
        // earlier rows would otherwise be asked as well.
        TextWindow other = testing_support::openText(host.host(), {"text"});
        std::vector<std::string> order;
        Reference<XContextMenuInterceptor> xNext(
            new ScriptedInterceptor("next", order, [](const ContextMenuExecuteEvent& event) {
                insertOnTop(event, "next", ".kiv:Nothing");
                return Action::CONTINUE_MODIFIED;
            }));
        Reference<XContextMenuInterceptor> xFirst(
            new ScriptedInterceptor("first", order, [&](const ContextMenuExecuteEvent& event) {
                insertOnTop(event, "asked first", ".kiv:Nothing");
                return c.answer;
            }));
        // Registered first so that it is asked second; swapping these two lines would give the
        // answer under test to the wrong place in the chain.
        other.view->registerContextMenuInterceptor(xNext);
        other.view->registerContextMenuInterceptor(xFirst);
        const std::optional<ContextMenu> menu = openContextMenu(other.view, POSITION);
        EXPECT_EQ(menu.has_value(), c.shown);
        EXPECT_EQ(order.size(), c.nextAsked ? 2u : 1u);
        if (menu) {
            EXPECT_EQ(labelsOf(*menu), c.labels);
        }
        other.frame->dispose();
    }
    // The host is shared by the four cases, so this total also shows that the three answers other
    // than CANCELLED journal no cancellation.
    EXPECT_EQ(journaled("ContextMenu.cancelled"), 1u);
}

TEST_F(ContextMenuTest, AnInterceptorThatFailsIsPassedOverWithItsChanges) {
    // Asked last of the three, after both failures, and its entry alone survives. That shows the
    // chain goes on after a failure and starts again from a menu without the failed changes.
    intercept("last", [](const ContextMenuExecuteEvent& event) {
        insertOnTop(event, "last", ".kiv:Nothing");
        return Action::CONTINUE_MODIFIED;
    });
    intercept("nonsense", [](const ContextMenuExecuteEvent& event) {
        insertOnTop(event, "nonsense", ".kiv:Nothing");
        // A number that is none of the answers used in these tests counts as a failure, just as an
        // exception does.
        return static_cast<Action>(7);
    });
    intercept("raises", [](const ContextMenuExecuteEvent& event) {
        insertOnTop(event, "raises", ".kiv:Nothing");
        // With "raises" on top, index 1 is Cut. Its return in the final labels shows that removals
        // are undone as well as insertions.
        event.ActionTriggerContainer->removeByIndex(1);
        throw RuntimeException("the interceptor broke");
        // Not reached, but it gives the lambda its return type; with the throw alone that would be
        // deduced as void.
        return Action::EXECUTE_MODIFIED;
    });
    const std::optional<ContextMenu> menu = open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(asked, (std::vector<std::string>{"raises", "nonsense", "last"}));
    EXPECT_EQ(labelsOf(*menu), withHostLabels({"last"}));
    const auto failures = host.context().journal.entries("ContextMenu.interceptorFailed");
    // One failure for the exception and one for the unknown answer, in asking order, so the first
    // carries the exception's message.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].detail, "the interceptor broke");
}

TEST_F(ContextMenuTest, SubmenusNestAndOpenWithTheirEntries) {
    intercept("submenus", [](const ContextMenuExecuteEvent& event) {
        const Reference<XIndexContainer> xMenu = event.ActionTriggerContainer;
        // Submenus come from the factory of the menu itself, which also makes entries and
        // separators.
        const auto newSubmenu = [&] {
            return Reference<XIndexContainer>(
                factoryOf(xMenu)->createInstance(ACTION_TRIGGER_CONTAINER_SERVICE),
                UNO_QUERY_THROW);
        };
        // Built from the inside out: "deep" goes into the inner container, that into the "inner"
        // entry of the outer one, and the outer one into the "outer" entry of the menu.
        const Reference<XIndexContainer> xInner = newSubmenu();
        xInner->insertByIndex(0, Any(newEntry(xInner, "deep", ".kiv:Deep")));
        const Reference<XIndexContainer> xOuter = newSubmenu();
        const Reference<XPropertySet> xInnerEntry = newEntry(xOuter, "inner", "x:Inner");
        xInnerEntry->setPropertyValue("SubContainer", Any(xInner));
        xOuter->insertByIndex(0, Any(xInnerEntry));
        xOuter->insertByIndex(
            1, Any(factoryOf(xOuter)->createInstance(ACTION_TRIGGER_SEPARATOR_SERVICE)));
        // This entry has a container with nothing in it. It is still shown as an entry, but
        // disabled, and opening it gives a null pointer.
        const Reference<XPropertySet> xEmpty = newEntry(xOuter, "empty", "x:Empty");
        xEmpty->setPropertyValue("SubContainer", Any(newSubmenu()));
        xOuter->insertByIndex(2, Any(xEmpty));
        const Reference<XPropertySet> xOuterEntry = newEntry(xMenu, "outer", "x:Outer");
        xOuterEntry->setPropertyValue("SubContainer", Any(xOuter));
        xMenu->insertByIndex(0, Any(xOuterEntry));
        return Action::EXECUTE_MODIFIED;
    });
    std::optional<ContextMenu> menu = open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(labelsOf(*menu), withHostLabels({"outer"}));
    EXPECT_EQ(menu->item(0).kind, MenuItem::Kind::Submenu);
    EXPECT_FALSE(menu->choose(0)) << "a submenu entry only opens its submenu";
    EXPECT_EQ(menu->openSubmenu(1), nullptr) << "a command entry has no submenu";

    ContextMenu* pOuter = menu->openSubmenu(0);
    ASSERT_NE(pOuter, nullptr);
    EXPECT_EQ(labelsOf(*pOuter), (std::vector<std::string>{"inner", "---", "empty"}));
    EXPECT_FALSE(pOuter->isEnabled(2)) << "an empty submenu";
    EXPECT_EQ(pOuter->openSubmenu(2), nullptr);
    ContextMenu* pInner = pOuter->openSubmenu(0);
    ASSERT_NE(pInner, nullptr);
    EXPECT_EQ(labelsOf(*pInner), (std::vector<std::string>{"deep"}));
    EXPECT_EQ(pInner->item(0).commandUrl.toUtf8(), ".kiv:Deep");
}

TEST_F(ContextMenuTest, ChoosingAnEntryDispatchesItsCommandThroughTheFrame) {
    const Reference<RunOnlyProvider> xProvider = new RunOnlyProvider;
    window.frame->registerProtocolHandler("test.menu:", Reference<XDispatchProvider>(xProvider));
    intercept("commands", [](const ContextMenuExecuteEvent& event) {
        // Both go in at the top, so the one inserted last comes first: "run" is entry 0 and
        // "unserved" entry 1.
        insertOnTop(event, "unserved", "test.menu:Other");
        insertOnTop(event, "run", "test.menu:Run?now");
        return Action::EXECUTE_MODIFIED;
    });
    // Cleared just before opening so that the count below holds the queries made for this menu
    // alone: two for the inserted entries and three for Cut, Copy and Paste.
    host.context().journal.clear();
    std::optional<ContextMenu> menu = open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(host.context().journal.count("Frame.queryDispatch"), 5u) << "one per command entry";
    EXPECT_TRUE(menu->isEnabled(0));
    EXPECT_FALSE(menu->isEnabled(1));

    EXPECT_TRUE(menu->choose(0));
    EXPECT_FALSE(menu->choose(1)) << "a disabled entry does nothing";
    EXPECT_EQ(xProvider->xDispatch->dispatched, (std::vector<std::string>{"test.menu:Run?now"}));

    // The dispatch is now made to fail. choose() reports that as false and journals it instead of
    // letting the exception out.
    xProvider->xDispatch->bFail = true;
    EXPECT_FALSE(menu->choose(0));
    EXPECT_EQ(journaled("ContextMenu.callFailed"), 1u);

    xProvider->xDispatch->bFail = false;
    // The menu outlives its frame here. The fixture's destructor disposes the same frame again
    // afterwards, so a second dispose() has to be harmless.
    window.frame->dispose();
    EXPECT_FALSE(menu->choose(0)) << "the window is closed";
    // The successful call and the failing one both reached the dispatch; the choice made after the
    // frame was disposed did not.
    EXPECT_EQ(xProvider->xDispatch->dispatched.size(), 2u);
}

TEST_F(ContextMenuTest, TheHostsOwnMenuDoesNotCallItsFrameThroughTheSeam) {
    // Faults armed on what components call of a frame are for components: the host opening
    // and working its own menu must not meet them.
    for (const char* pOperation : {"Frame.getContainerWindow", "Frame.getController"}) {
        SCOPED_TRACE(pOperation);
        TextWindow other = testing_support::openText(host.host(), {"text"});
        const Reference<RunOnlyProvider> xProvider = new RunOnlyProvider;
        other.frame->registerProtocolHandler("test.menu:", Reference<XDispatchProvider>(xProvider));
        ContextMenuExecuteEvent seen;
        std::vector<std::string> order;
        other.view->registerContextMenuInterceptor(
            new ScriptedInterceptor("run", order, [&](const ContextMenuExecuteEvent& event) {
                seen = event;
                insertOnTop(event, "run", "test.menu:Run");
                return Action::EXECUTE_MODIFIED;
            }));
        // Armed after the window and interceptor are set up, so that the fault covers just the
        // opening of the menu and the choice made from it.
        host.context().faults.arm(pOperation, RuntimeException("a component's fault"),
                                  FaultInjector::ALWAYS);

        // Declared outside the macro so that the menu assigned inside it can still be used
        // afterwards.
        std::optional<ContextMenu> menu;
        EXPECT_NO_THROW(menu = openContextMenu(other.view, POSITION));
        ASSERT_TRUE(menu);
        EXPECT_TRUE(seen.SourceWindow.is()) << "the interceptor is handed the window";
        EXPECT_NO_THROW(EXPECT_TRUE(menu->choose(0)));
        EXPECT_EQ(xProvider->xDispatch->dispatched, (std::vector<std::string>{"test.menu:Run"}));
        EXPECT_EQ(journaled("ContextMenu.callFailed"), 0u);

        // Disarmed before the frame is disposed, so that neither the teardown nor the next round
        // meets the fault.
        host.context().faults.reset();
        other.frame->dispose();
    }
}

/// An entry an interceptor made itself, with whatever property values it likes.
class ForeignEntry : public WeakImplHelper1<XPropertySet> {
public:
    // The values are kept as plain Any, so a test can give SubContainer or Text a type that the
    // host's own entries would refuse.
    explicit ForeignEntry(Any aSubContainer, Any aText = Any(OUString("foreign")))
        : m_aSubContainer(std::move(aSubContainer)), m_aText(std::move(aText)) {}
    void setPropertyValue(const OUString&, const Any&) override {}
    // HelpURL raises, as from an object that lacks the property. The entry labelled "foreign" is
    // shown all the same, so a menu entry can do without it.
    Any getPropertyValue(const OUString& aName) override {
        if (aName.equalsAscii("SubContainer"))
            return m_aSubContainer;
        if (aName.equalsAscii("Text"))
            return m_aText;
        if (aName.equalsAscii("HelpURL"))
            throw IllegalArgumentException("no such property", {}, 0);
        return Any(OUString());
    }

private:
    Any m_aSubContainer;
    Any m_aText;
};

TEST_F(ContextMenuTest, MalformedEntriesAreJournaledAndLeftOut) {
    // Kept outside the script because the test has to reach the entry again to undo the cycle.
    Reference<XPropertySet> xLoopEntry;
    intercept("malformed", [&](const ContextMenuExecuteEvent& event) {
        const Reference<XIndexContainer> xMenu = event.ActionTriggerContainer;
        const Reference<XIndexContainer> xLoop(
            factoryOf(xMenu)->createInstance(ACTION_TRIGGER_CONTAINER_SERVICE), UNO_QUERY_THROW);
        // The loop entry holds a container that holds the loop entry. Reading such a menu without
        // noticing the repetition would not end, and the two references would keep both objects
        // alive.
        xLoopEntry = newEntry(xMenu, "loop", "x:Loop");
        xLoopEntry->setPropertyValue("SubContainer", Any(xLoop));
        xLoop->insertByIndex(0, Any(xLoopEntry));
        // One bad element beside a good one, to show that a fault inside a submenu costs that
        // element and not the whole submenu.
        const std::vector<Any> badElements{Any(OUString("not an entry")),
                                           Any(newEntry(xMenu, "good", "x:Good"))};
        const Any entries[] = {
            Any(Reference<XPropertySet>(new ForeignEntry(Any(std::int32_t(3))))),
            Any(Reference<XPropertySet>(new ForeignEntry(Any(), Any(std::int32_t(3))))),
            Any(Reference<XPropertySet>(new ForeignEntry(Any(
                Reference<XIndexAccess>(new IndexedObjects(host.host().context, badElements)))))),
            Any(xLoopEntry),
        };
        // Inserted at 0 to 3, above the host's entries. These positions are the numbers that the
        // journal details start with.
        for (std::int32_t i = 0; i < 4; ++i)
            xMenu->insertByIndex(i, entries[i]);
        return Action::EXECUTE_MODIFIED;
    });
    std::optional<ContextMenu> menu = open();
    // The interceptor's submenu holds the entry that holds it; the test ends that cycle.
    xLoopEntry->setPropertyValue("SubContainer", Any());
    ASSERT_TRUE(menu);
    // Entries 0 and 1 are left out, so the container's entry 2 is shown as item 0 and its entry 3
    // as item 1.
    EXPECT_EQ(labelsOf(*menu), withHostLabels({"foreign", "loop"}));
    ASSERT_NE(menu->openSubmenu(0), nullptr);
    EXPECT_EQ(labelsOf(*menu->openSubmenu(0)), (std::vector<std::string>{"good"}));
    EXPECT_EQ(menu->item(1).kind, MenuItem::Kind::Submenu);
    EXPECT_TRUE(menu->item(1).submenu.empty()) << "its one entry would open the submenu itself";
    std::vector<std::string> bad;
    for (const Journal::Entry& entry : host.context().journal.entries("ContextMenu.badEntry"))
        bad.push_back(entry.detail);
    // The path counts positions in the interceptor's containers, not in the menu shown: "2.0" is
    // the first element in the submenu of entry 2, although that entry is displayed as item 0.
    EXPECT_EQ(bad, (std::vector<std::string>{
                       "0: its SubContainer is a long, not a container",
                       "1: its Text is a long, not a string",
                       "2.0: a string, not a property set",
                       "3.0: its submenu holds itself",
                   }));
}

TEST_F(ContextMenuTest, NothingOutlivesTheMenuAndTheWindow) {
    // Taken with the fixture's host and window already alive, so these count the same on both
    // sides of the comparison.
    const std::int64_t nBefore = getLiveObjectCount();
    {
        // The block ends the life of the menu, the window and the references held here before the
        // objects are counted again.
        TextWindow other = testing_support::openText(host.host(), {"text"});
        other.frame->registerProtocolHandler("test.menu:",
                                             Reference<XDispatchProvider>(new RunOnlyProvider));
        std::vector<std::string> order;
        other.view->registerContextMenuInterceptor(
            new ScriptedInterceptor("leaks", order, [](const ContextMenuExecuteEvent& event) {
                const Reference<XIndexContainer> xSubmenu(
                    factoryOf(event.ActionTriggerContainer)
                        ->createInstance(ACTION_TRIGGER_CONTAINER_SERVICE),
                    UNO_QUERY_THROW);
                xSubmenu->insertByIndex(0, Any(newEntry(xSubmenu, "run", "test.menu:Run")));
                const Reference<XPropertySet> xEntry =
                    newEntry(event.ActionTriggerContainer, "sub", "test.menu:Sub");
                xEntry->setPropertyValue("SubContainer", Any(xSubmenu));
                event.ActionTriggerContainer->insertByIndex(0, Any(xEntry));
                return Action::CONTINUE_MODIFIED;
            }));
        std::optional<ContextMenu> menu = openContextMenu(other.view, POSITION);
        ASSERT_TRUE(menu);
        // Chosen from inside a submenu, and before the frame is disposed, so that the dispatches
        // of nested entries are in use and have to be let go as well.
        EXPECT_TRUE(menu->openSubmenu(0)->choose(0));
        other.frame->dispose();
    }
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
