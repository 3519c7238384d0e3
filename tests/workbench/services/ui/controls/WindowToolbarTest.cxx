// SPDX-License-Identifier: Apache-2.0
// The toolbars of a window make their controls and bind them through the window's frame.
#include "ToolbarTesting.hxx"

#include <LayoutHelpers.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ToolbarRebuild.hxx>

#include <vost/LiveObjects.hxx>

#include <gmock/gmock.h>

#include <map>

using namespace controls_testing;
using namespace vost;
using namespace workbench;
using testing_support::openText;

namespace {

using testing_support::SEARCH_TOOLBAR;
using testing_support::STANDARD_BAR;

// Flattens the log to one "what url" string per call, in the order the calls came, such as
// "queryDispatch vnd.qir.search:SearchLogo". Arguments and event names are dropped, so matchers
// see just the sequence.
std::vector<std::string> callsOf(const CallLog& log) {
    std::vector<std::string> calls;
    for (const Call& call : log)
        calls.push_back(call.what + " " + call.url.Complete.toUtf8());
    return calls;
}

// The dispatch object and the handler write to the same log, so queries on one and registrations
// on the other can be checked as a single sequence. They keep a reference to the log, which is why
// it is declared before them.
class WindowToolbarTest : public ::testing::Test {
protected:
    // The toolbar must already exist in the window. An element of another class makes the cast
    // throw std::bad_cast. The result refers into the element, so use it only while the layout
    // manager keeps that element.
    static const ToolbarControls& controlsOf(const TextWindow& window, const OUString& rToolbar) {
        const Reference<XUIElement> xElement = ownLayoutManager(window.frame)->getElement(rToolbar);
        return dynamic_cast<const Toolbar&>(*xElement.get()).controls();
    }
    void registerHandler(const TextWindow& window) {
        window.frame->registerProtocolHandler(ascii("vnd.qir.search:"), handler.get());
    }
    /// Adds the toggle button to the window's standard toolbar only, as the add-on does.
    static void addToggleButton(const TextWindow& window) {
        testing_support::addButton(ownLayoutManager(window.frame)->getElement(STANDARD_BAR), TOGGLE,
                                   false);
    }

    testing_support::TestHost host;
    CallLog log;
    Reference<RecordingDispatch> dispatch{new RecordingDispatch(log)};
    Reference<RecordingFrame> handler{new RecordingFrame(log, dispatch)};
};

TEST_F(WindowToolbarTest, TheSearchToolbarBindsItsFourControlsThroughTheFramesProtocolHandler) {
    TextWindow window = openText(host.host(), {"text"});
    const ToolbarControls& controls = controlsOf(window, SEARCH_TOOLBAR);
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_FALSE(controls.find(ascii(SEARCH_TEXT))->isBound()) << "no handler yet";

    // The toolbar was made before there was a handler; registering one makes its controls bind at
    // once, without a rebuild.
    registerHandler(window);
    // Each control asks for its dispatch object and registers with it before the next control
    // starts, in toolbar order.
    EXPECT_THAT(callsOf(log),
                ::testing::ElementsAre("queryDispatch vnd.qir.search:SearchLogo",
                                       "addStatusListener vnd.qir.search:SearchLogo",
                                       "queryDispatch vnd.qir.search:SearchText",
                                       "addStatusListener vnd.qir.search:SearchText",
                                       "queryDispatch vnd.qir.search:SearchExecute",
                                       "addStatusListener vnd.qir.search:SearchExecute",
                                       "queryDispatch vnd.qir.search:ToggleTrevikBar",
                                       "addStatusListener vnd.qir.search:ToggleTrevikBar"));
    EXPECT_EQ(controls.find<ToolbarButton>(ascii(LOGO))->kind(), ButtonKind::Image);
    EXPECT_NE(controls.find<SearchButton>(ascii(SEARCH_EXECUTE)), nullptr);
    EXPECT_EQ(controls.find<ToolbarButton>(ascii(TOGGLE))->kind(), ButtonKind::Toggle);
    SearchBox& box = *controls.find<SearchBox>(ascii(SEARCH_TEXT));
    // The recording dispatch sends no status event by itself here, so the box has to be enabled by
    // binding alone.
    EXPECT_TRUE(box.isEnabled());

    log.clear();
    EXPECT_TRUE(box.typeText(ascii("x")));
    EXPECT_TRUE(box.pressEnter());
    // Typing tells the dispatch object with a controlEvent; pressing Enter is what dispatches the
    // command.
    EXPECT_THAT(callsOf(log), ::testing::ElementsAre("controlEvent vnd.qir.search:SearchText",
                                                     "dispatch vnd.qir.search:SearchText"));

    log.clear();
    window.frame->dispose();
    // The log was cleared just before closing, and four listeners were registered. An empty
    // listener list after exactly four calls means one removal per control and no other call.
    EXPECT_EQ(callsOf(log).size(), 4u);
    EXPECT_TRUE(dispatch->listeners.empty()) << "the closed window's controls are unbound";
}

TEST_F(WindowToolbarTest, TheToggleButtonOnTheStandardToolbarIsBoundUntilTheModuleRebuildsIt) {
    TextWindow window = openText(host.host(), {"text"});
    registerHandler(window);
    addToggleButton(window);
    const ToolbarButton* pToggle =
        controlsOf(window, STANDARD_BAR).find<ToolbarButton>(ascii(TOGGLE));
    ASSERT_NE(pToggle, nullptr);
    EXPECT_TRUE(pToggle->isBound());
    // The same command is a Toggle button on the search toolbar, so the kind comes from the
    // toolbar's item and not from the command URL.
    EXPECT_EQ(pToggle->kind(), ButtonKind::Plain);
    // Four controls on the search toolbar and the added button: 4 + 1 = 5.
    EXPECT_EQ(dispatch->listeners.size(), 5u);

    log.clear();
    // The button was added to this window's toolbar and not to the module's, so a rebuild from the
    // module drops it. Its control has to be unbound on the way: 5 - 1 = 4 listeners remain.
    rebuildToolbarOfModule(host.context(), ascii(TEXT_DOCUMENT_MODULE), STANDARD_BAR);
    EXPECT_EQ(controlsOf(window, STANDARD_BAR).find(ascii(TOGGLE)), nullptr);
    EXPECT_THAT(callsOf(log), ::testing::Contains("removeStatusListener " + std::string(TOGGLE)));
    EXPECT_EQ(dispatch->listeners.size(), 4u);
    window.frame->dispose();
}

TEST_F(WindowToolbarTest, AControlWhoseCommandTheFrameFailsToFindIsJournaledAndStaysUnbound) {
    TextWindow window = openText(host.host(), {"text"});
    registerHandler(window);
    // Armed after the four search controls have bound, so the query that fails is the one for the
    // button added next.
    host.context().faults.arm("Frame.queryDispatch", RuntimeException(ascii("no dispatch")));
    testing_support::addButton(ownLayoutManager(window.frame)->getElement(SEARCH_TOOLBAR),
                               "vnd.qir.search:SearchOnWeb", false);
    const ToolbarControls& controls = controlsOf(window, SEARCH_TOOLBAR);
    EXPECT_FALSE(controls.find(ascii("vnd.qir.search:SearchOnWeb"))->isBound());
    EXPECT_TRUE(controls.find(ascii(SEARCH_TEXT))->isBound());
    const auto failures = host.context().journal.entries("ToolbarControl.callFailed");
    ASSERT_EQ(failures.size(), 1u);
    // The detail joins the command URL, the call that failed and the exception's message.
    EXPECT_EQ(failures[0].detail, "vnd.qir.search:SearchOnWeb queryDispatch: no dispatch");
    window.frame->dispose();
}

TEST_F(WindowToolbarTest, AWindowWhoseStandardToolbarGetsTheToggleButtonBindsEachControlOnce) {
    TextWindow window = openText(host.host(), {"text"});
    registerHandler(window);
    // Marks the place in the journal, so that the queries made while the window opened and the
    // handler was registered are not counted below.
    const std::size_t nBefore = host.context().journal.position();
    log.clear();
    addToggleButton(window);

    // Counts queries by command URL. An item bound again would show up as a further key, or as a 2
    // for the toggle button.
    std::map<std::string, int> queried;
    for (const auto& entry : host.context().journal.entriesSince(nBefore).entries)
        if (entry.operation == "Frame.queryDispatch")
            ++queried[entry.detail];
    EXPECT_EQ(queried, (std::map<std::string, int>{{TOGGLE, 1}}))
        << "the items that were there keep their controls";
    EXPECT_THAT(callsOf(log), ::testing::ElementsAre("queryDispatch " + std::string(TOGGLE),
                                                     "addStatusListener " + std::string(TOGGLE)));
    EXPECT_EQ(dispatch->listeners.size(), 5u) << "four on the search toolbar, one toggle button";
    window.frame->dispose();
}

TEST_F(WindowToolbarTest, AClosedWindowLeavesNothingAliveThoughItsControlsAndHandlerHeldEachOther) {
    // The fixture's own dispatch object and handler exist already, so they are in both counts and
    // cancel out.
    const std::int64_t nLiveBefore = getLiveObjectCount();
    {
        // Declared first in the block, so the log outlives the local references to the objects
        // that write to it.
        CallLog ownLog;
        Reference<RecordingDispatch> xDispatch(new RecordingDispatch(ownLog));
        TextWindow window = openText(host.host(), {"text"});
        window.frame->registerProtocolHandler(
            ascii("vnd.qir.search:"),
            Reference<XDispatchProvider>(new RecordingFrame(ownLog, xDispatch)));
        addToggleButton(window);
        // The dispatch object holds the controls as counted listeners, so dropping the references
        // at the end of the block is not enough: closing the window has to unbind them.
        window.frame->dispose();
    }
    EXPECT_EQ(getLiveObjectCount(), nLiveBefore);
}

} // namespace
