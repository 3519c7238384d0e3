// SPDX-License-Identifier: Apache-2.0
#include "WindowSoak.hxx"
#include "ToolbarControlOf.hxx"

#include <ToolbarResources.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>
#include <services/ui/toolbars/Toolbar.hxx>
#include <services/ui/toolbars/ToolbarItems.hxx>
#include <services/ui/uiconfig/ModuleUIConfigurations.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <fstream>
#include <unistd.h>

namespace testing_support {

using namespace vost;

namespace {

// Plays a person's use of one text window and reports the first thing that goes wrong. workWindow
// runs the web search, the context menu and the toolbar toggle in that order, each returning a
// problem in words or an empty string, and a step runs only while no problem has been found.
// WindowSoak keeps one host for its whole life, and liveOneWindow opens, works and disposes a
// window in it, so what a closed window leaves behind shows up in the listener count and in
// residentBytes.
const OUString SEARCH_TOOLBAR(SEARCH_TOOLBAR_URL);
constexpr char SEARCH_TERM[] = "soak";
// Ends in SEARCH_TERM, so the two change together: "soak" typed into the box has to open a URL
// ending in "q=soak".
constexpr char EXPECTED_URL[] = "https://duckduckgo.com/?q=soak";

template <class Control>
Control* controlOf(const workbench::TextWindow& rWindow, const char* pToolbar,
                   const char* pCommandURL) {
    return toolbarControlOf<Control>(*rWindow.frame.get(), pToolbar, pCommandURL);
}

// With no launch in the journal this is an empty string, which never equals EXPECTED_URL, so a
// search that opened nothing is reported too.
std::string lastLaunch(const workbench::HostContext& rContext) {
    const auto aLaunches = rContext.journal.entries("SystemShellExecute.launch");
    return aLaunches.empty() ? std::string() : aLaunches.back().detail;
}

std::string searchTheWeb(const workbench::TextWindow& rWindow, workbench::HostContext& rContext) {
    workbench::SearchBox* pBox =
        controlOf<workbench::SearchBox>(rWindow, SEARCH_TOOLBAR_NAME, "vnd.qir.search:SearchText");
    if (!pBox)
        return "the search toolbar has no search box";
    if (!pBox->replaceText(OUString::createFromAscii(SEARCH_TERM)) || !pBox->pressEnter())
        return "the search box took no search";
    if (const std::string aURL = lastLaunch(rContext); aURL != EXPECTED_URL)
        return "the web search opened \"" + aURL + "\"";
    return {};
}

std::string openTheContextMenu(const workbench::TextWindow& rWindow) {
    // Offsets 0 to 6 cover "search" in the paragraph that liveOneWindow writes, "search for this";
    // the menu is then checked as the menu of a selection.
    rWindow.view->selectRange(0, 6);
    const auto aMenu = workbench::openContextMenu(rWindow.view, Point{1, 1});
    if (!aMenu || aMenu->size() == 0 || aMenu->item(0).commandUrl != "vnd.qir.search:SubMenu")
        return "the context menu of selected text has no search submenu first";
    return {};
}

std::string toggleTheSearchToolbar(const workbench::TextWindow& rWindow) {
    workbench::ToolbarButton* pToggle = controlOf<workbench::ToolbarButton>(
        rWindow, STANDARD_TOOLBAR_NAME, "vnd.qir.search:ToggleTrevikBar");
    if (!pToggle)
        return "the main toolbar has no toggle button";
    const Reference<workbench::LayoutManager>& xLayout = ownLayoutManager(rWindow.frame);
    // The toolbar has to be visible at the start: the first click must hide it and the second show
    // it, which also leaves the window as it was found.
    for (const bool bVisibleAfter : {false, true})
        if (!pToggle->click() || xLayout->isElementVisible(SEARCH_TOOLBAR) != bVisibleAfter)
            return bVisibleAfter ? "the toggle did not show the search toolbar again"
                                 : "the toggle did not hide the search toolbar";
    return {};
}

} // namespace

std::string workWindow(const workbench::TextWindow& rWindow, workbench::HostContext& rContext) {
    std::string aProblem = searchTheWeb(rWindow, rContext);
    if (aProblem.empty())
        aProblem = openTheContextMenu(rWindow);
    if (aProblem.empty())
        aProblem = toggleTheSearchToolbar(rWindow);
    return aProblem;
}

// The profile folder is declared before the host, so it exists when the host is built on its path
// and is removed only after the host is gone.
WindowSoak::WindowSoak(ComponentCreator createJob, ComponentCreator createProtocolHandler)
    : m_aHost(longRunningHost(m_aProfile.path())) {
    registerAddonServices(m_aHost, createJob, createProtocolHandler);
}

std::string WindowSoak::liveOneWindow() {
    workbench::TextDocumentContent aContent;
    aContent.paragraphs.push_back(OUString("search for this"));
    const workbench::TextWindow aWindow =
        workbench::openTextWindow(m_aHost.context, std::move(aContent));
    const std::string aProblem = workWindow(aWindow, *m_aHost.context);
    // Reached also when workWindow reported a problem, as problems come back as text and not as an
    // early exit.
    aWindow.frame->dispose();
    return aProblem;
}

std::size_t WindowSoak::moduleConfigurationListeners() const {
    return workbench::ModuleUIConfigurations::of(*m_aHost.context)
        .managerOf(m_aHost.context, OUString(workbench::TEXT_DOCUMENT_MODULE))
        ->listenerCount();
}

// The first two fields of statm are the total and the resident size, counted in pages: 2500
// resident pages of 4096 bytes give 10240000. If the file cannot be read, the result is 0.
std::size_t residentBytes() {
    std::size_t nPages = 0;
    std::size_t nResident = 0;
    std::ifstream("/proc/self/statm") >> nPages >> nResident;
    return nResident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace testing_support
