// SPDX-License-Identifier: Apache-2.0
// Windows of a host that has the add-on installed whole: its job runs for every new or opened
// document and its protocol handler serves every window's frame. What a person then finds in
// each window: the toggle button with its images, the search submenu over selected text, and
// the button back after the main toolbar is reset.
#include <RoutedWindowFixture.hxx>
#include <SetupFixture.hxx>
#include <ToolbarResources.hxx>

#include <job/MyListener.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>

#include <vost/ui/XImageManager.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace vost;
using testing_support::STANDARD_TOOLBAR_URL;

namespace {

class WindowSetupTest : public setup_test::RoutedWindowFixture {
protected:
    WindowSetupTest() {
        [[maybe_unused]] static const bool bInstalled = [] {
            testing_support::registerComponentService(host().host(), testing_support::JOB_SERVICE,
                                                      MyListener::st_createInstance);
            return true;
        }();
    }
    bool hasTheToggleImages(const char* pModule) const {
        const Reference<XImageManager> xImages(
            setup_test::moduleConfiguration(host().host(), pModule)->getImageManager(), UNO_QUERY);
        for (const std::int16_t nType : std::initializer_list<std::int16_t>{0, 1, 4, 5})
            if (!xImages->hasImage(nType, OUString("vnd.qir.search:ToggleTrevikBar")))
                return false;
        return true;
    }
    /// The label and command of the first entry of the view's context menu.
    static std::string
    firstEntryOfContextMenu(const Reference<workbench::DocumentController>& xView) {
        const auto aMenu = workbench::openContextMenu(xView, Point{1, 1});
        if (!aMenu || aMenu->size() == 0)
            return "<no menu>";
        return aMenu->item(0).label.toUtf8() + " <" + aMenu->item(0).commandUrl.toUtf8() + ">";
    }
};

TEST_F(WindowSetupTest, EveryKindOfWindowOpensWithTheToggleButtonAndItsImages) {
    const struct {
        const char* module;
        Reference<XFrame> frame;
    } windows[] = {
        {workbench::TEXT_DOCUMENT_MODULE, openTextWindow({"hello"}).frame},
        {workbench::SPREADSHEET_DOCUMENT_MODULE, openSpreadsheetWindow().frame},
        {workbench::DRAWING_DOCUMENT_MODULE, openDrawingWindow().frame},
        {workbench::DATABASE_DOCUMENT_MODULE, openDatabaseWindow().frame},
        {workbench::WEB_DOCUMENT_MODULE, openModuleWindow(workbench::WEB_DOCUMENT_MODULE).frame},
        {workbench::REPORT_DESIGN_MODULE, openModuleWindow(workbench::REPORT_DESIGN_MODULE).frame},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.module);
        EXPECT_EQ(setup_test::toggleButtonsOn(w.frame, w.module), 1);
        EXPECT_TRUE(hasTheToggleImages(w.module));
    }
    EXPECT_EQ(context().journal.count("Job.failed"), 0u);
}

TEST_F(WindowSetupTest, TheContextMenuOfSelectedTextStartsWithTheSearchSubmenu) {
    const workbench::TextWindow aWindow = openTextWindow({"one Two  three"});
    aWindow.view->selectRange(4, 7);
    EXPECT_EQ(firstEntryOfContextMenu(aWindow.view), "Search <vnd.qir.search:SubMenu>");

    // Between two blanks there is no word to search for.
    aWindow.view->placeCursor(8);
    EXPECT_EQ(firstEntryOfContextMenu(aWindow.view), "Cut <.kiv:Cut>");
}

TEST_F(WindowSetupTest, ResettingTheMainToolbarLeavesOneButtonInEveryWindowOfTheModule) {
    const char* const pModule = workbench::GLOBAL_DOCUMENT_MODULE;
    const Reference<XFrame> aFrames[] = {openModuleWindow(pModule).frame,
                                         openModuleWindow(pModule).frame,
                                         openModuleWindow(pModule).frame};
    setup_test::moduleConfiguration(host().host(), pModule)
        ->resetToolbar(OUString(STANDARD_TOOLBAR_URL));
    for (const Reference<XFrame>& xFrame : aFrames)
        EXPECT_EQ(setup_test::toggleButtonsOn(xFrame, pModule), 1);
}

TEST_F(WindowSetupTest, OpeningATextWindowBindsEachControlOnce) {
    const std::size_t nBefore = context().journal.position();
    const workbench::TextWindow aWindow = openTextWindow({"hello"});

    // Every control asks the frame for its command's dispatch object when it binds.
    std::map<std::string, int> bindings;
    for (const auto& rEntry : context().journal.entriesSince(nBefore).entries)
        if (rEntry.operation == "Frame.queryDispatch")
            ++bindings[rEntry.detail];
    // The toggle command has two items: on the search toolbar and on the main toolbar.
    for (const auto& [command, nBindings] : bindings)
        EXPECT_EQ(nBindings, command == "vnd.qir.search:ToggleTrevikBar" ? 2 : 1) << command;
    EXPECT_EQ(bindings.size(), 11u)
        << "seven items on the main toolbar, four on the search toolbar";
}

} // namespace
