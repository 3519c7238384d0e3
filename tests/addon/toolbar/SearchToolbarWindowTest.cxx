// SPDX-License-Identifier: Apache-2.0
// The search toolbar of a window as a person works it: the host's own controls, bound through
// the frame to the window's protocol handler, which hands out its one ControlDispatch.
#include "ToolbarFixture.hxx"

#include <dispatch/ListenerHelper.hxx>

#include <ToolbarResources.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/toolbars/ToolbarRebuild.hxx>
#include <toolbar/DynamicToolbarButton.hxx>

#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using testing_support::SEARCH_TOOLBAR_NAME;
using testing_support::STANDARD_TOOLBAR_NAME;
using toolbar_test::ADDON_TOOLBAR;
using toolbar_test::layoutOf;
using toolbar_test::toolbarOf;

namespace {

using Strings = std::vector<std::string>;

// Works a text window through the host's controls and checks the effects at the far end: URLs
// launched, text selected, the stored search type and the visibility of the toolbar. The helpers
// look a control up by toolbar and command at each call, so a test gets the control that exists at
// that moment. SetUp and TearDown also check that the host's controls ignored no event and had no
// failed call, which makes this a condition of every test here. Launches are read from the
// journal, which SetUp empties last.
class SearchToolbarWindowTest : public toolbar_test::ToolbarFixture {
protected:
    void SetUp() override {
        // Has to come before the window opens, because the checked entry of the search button
        // follows the stored type: "SearchWeb" gives entry 0, the document search entry 1.
        storeSearchType("SearchWeb");
        m_aWindow = openTextWindow({"one Two", "two one two"});
        routeSearchCommands(m_aWindow.frame);
        // Runs before the journal is emptied; the other way round, trouble while the window opened
        // would be lost.
        expectEveryEventObeyed();
        context().journal.clear();
    }
    void TearDown() override {
        expectEveryEventObeyed();
        m_aWindow = {};
        ToolbarFixture::TearDown();
    }
    /// The host's controls could show every event the add-on sent, and reached it every time.
    void expectEveryEventObeyed() {
        EXPECT_EQ(context().journal.count("ToolbarControl.ignored"), 0u);
        EXPECT_EQ(context().journal.count("ToolbarControl.callFailed"), 0u);
    }
    // Throws when there is no such control, so that a test stops with the command's name instead
    // of going on with a null pointer. The reference is good only as long as the toolbar keeps
    // that control.
    template <class Control> Control& control(const char* pToolbar, const char* pCommandURL) {
        Control* pControl = toolbarOf(m_aWindow.frame, pToolbar)
                                ->controls()
                                .template find<Control>(OUString::createFromAscii(pCommandURL));
        if (!pControl)
            throw std::logic_error(std::string("no control for ") + pCommandURL);
        return *pControl;
    }
    workbench::SearchBox& box() {
        return control<workbench::SearchBox>(SEARCH_TOOLBAR_NAME, "vnd.qir.search:SearchText");
    }
    workbench::SearchButton& button() {
        return control<workbench::SearchButton>(SEARCH_TOOLBAR_NAME,
                                                "vnd.qir.search:SearchExecute");
    }
    workbench::ToolbarButton& toggle(const char* pToolbar = SEARCH_TOOLBAR_NAME) {
        return control<workbench::ToolbarButton>(pToolbar, "vnd.qir.search:ToggleTrevikBar");
    }
    static Strings texts(const std::vector<OUString>& rTexts) {
        Strings aTexts;
        for (const OUString& rText : rTexts)
            aTexts.push_back(rText.toUtf8());
        return aTexts;
    }

    workbench::TextWindow m_aWindow;
};

TEST_F(SearchToolbarWindowTest, TheControlsShowWhatTheDispatchTellsThem) {
    EXPECT_EQ(texts(button().entries()), (Strings{"Search the Web", "Search in Document"}));
    // Compared as an optional, so "nothing checked" is not mistaken for the first entry.
    EXPECT_EQ(button().checkedEntry(), std::optional<std::size_t>(0));
    EXPECT_TRUE(button().isEnabled());
    EXPECT_TRUE(box().isEnabled());
    EXPECT_TRUE(toggle().isChecked());
    EXPECT_TRUE(control<workbench::ToolbarButton>(SEARCH_TOOLBAR_NAME, "vnd.qir.search:SearchLogo")
                    .isEnabled());
}

TEST_F(SearchToolbarWindowTest, TypingAndEnterSearchTheWebAndKeepTheHistory) {
    ASSERT_TRUE(box().typeText(testing_support::u8("R&D")));
    ASSERT_TRUE(box().pressEnter());
    ASSERT_TRUE(box().replaceText(testing_support::u8("caf\xC3\xA9")));
    ASSERT_TRUE(box().pressEnter());
    // The newest search is on top, so after two searches the list is "café", "R&D" and entry 1 is
    // "R&D". Searching for it again moves it to the top without adding it twice, which gives the
    // order expected below.
    ASSERT_TRUE(box().chooseEntry(1));
    ASSERT_TRUE(box().pressEnter());

    // The ampersand must become %26, or it would end the query value. The accented letter is sent
    // as its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(launchedURLs(),
              (Strings{"https://duckduckgo.com/?q=R%26D", "https://duckduckgo.com/?q=caf%C3%A9",
                       "https://duckduckgo.com/?q=R%26D"}));
    EXPECT_EQ(texts(box().entries()), (Strings{"R&D", "caf\xC3\xA9"}));
}

TEST_F(SearchToolbarWindowTest, TheDropDownSearchesTheDocumentAndTheChoiceIsKept) {
    box().typeText(OUString("two"));
    // Choosing an entry both sets the search type and searches at once. The match at 4 is "Two" in
    // "one Two", so letter case does not matter.
    ASSERT_TRUE(button().chooseEntry(1));
    EXPECT_EQ(m_aWindow.view->selectedSpans().front().start, 4);
    // Enter now follows the choice made in the drop-down and moves on to a further match instead
    // of finding the one at 4 again.
    ASSERT_TRUE(box().pressEnter());
    EXPECT_EQ(m_aWindow.view->selectedSpans().front().start, 8);
    EXPECT_EQ(storedSearchType(), "SearchDocument");
    EXPECT_TRUE(launchedURLs().empty());
    // Two searches for the same text leave one entry.
    EXPECT_EQ(texts(box().entries()), Strings{"two"});

    // A window opened now starts with the document search checked.
    const toolbar_test::BoundToolbar aOther = bindToolbar(textFrame("other"));
    const Reference<toolbar_test::RecordingStatusListener> xButton =
        listen(aOther, "SearchExecute");
    EXPECT_EQ(toolbar_test::describe(xButton->events().back()), "enabled CheckItemPos(Pos=1)");
}

TEST_F(SearchToolbarWindowTest, TheLogoOpensTheStartPage) {
    ASSERT_TRUE(control<workbench::ToolbarButton>(SEARCH_TOOLBAR_NAME, "vnd.qir.search:SearchLogo")
                    .click());
    EXPECT_EQ(launchedURLs(), Strings{"https://duckduckgo.com/"});
}

TEST_F(SearchToolbarWindowTest, TheToggleOnTheMainToolbarStaysHoweverOftenItIsRebuilt) {
    DynamicToolbarButton::InsertTrevikButton(m_aWindow.frame);
    // Each round flips the toolbar, so the rebuilds meet it both shown and hidden, and a rebuilt
    // button has to pick up the current state each time.
    for (int nRebuild = 0; nRebuild < 3; ++nRebuild) {
        SCOPED_TRACE(nRebuild);
        workbench::rebuildToolbarOfModule(context(), workbench::TEXT_DOCUMENT_MODULE,
                                          toolbar_test::STANDARD_TOOLBAR);
        // Fetched after the rebuild, since a rebuild may replace the toolbar's controls. The state
        // is looked up again after the click for the same reason.
        workbench::ToolbarButton& rMainToggle = toggle(STANDARD_TOOLBAR_NAME);
        const bool bWasShown = layoutOf(m_aWindow.frame)->isElementVisible(ADDON_TOOLBAR);
        EXPECT_EQ(rMainToggle.isChecked(), bWasShown);
        ASSERT_TRUE(rMainToggle.click());
        EXPECT_EQ(layoutOf(m_aWindow.frame)->isElementVisible(ADDON_TOOLBAR), !bWasShown);
        EXPECT_EQ(toggle(STANDARD_TOOLBAR_NAME).isChecked(), !bWasShown);
        EXPECT_EQ(toggle().isChecked(), !bWasShown);
    }
}

TEST_F(SearchToolbarWindowTest, ClosingTheWindowReleasesEverything) {
    // Taken with the fixture's own window already open, so that window is part of the number on
    // both sides.
    const std::int64_t nBefore = getLiveObjectCount();
    workbench::TextWindow aWindow = openTextWindow({"text"});
    routeSearchCommands(aWindow.frame);
    DynamicToolbarButton::InsertTrevikButton(aWindow.frame);
    // One entry for the fixture's window and one for the window opened here.
    ASSERT_EQ(aListenerHelper.Listeners().size(), 2u);
    closeWindow(aWindow.frame);
    // The test's own references would keep objects alive after the window has closed, so they are
    // dropped before counting.
    aWindow = {};
    EXPECT_EQ(aListenerHelper.Listeners().size(), 1u);
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
