// SPDX-License-Identifier: Apache-2.0
// Scenarios on a host whose add-on services are the add-on's create functions, registered under
// the names its configuration gives, as tests/support/AddonServices.hxx does.
#include "Scenario.hxx"

#include <AddonServices.hxx>
#include <DocumentHelpers.hxx>
#include <ToolbarControlOf.hxx>
#include <ToolbarResources.hxx>

#include <dispatch/MyProtocolHandler.hxx>
#include <job/MyListener.hxx>

#include <services/documents/frame/Frame.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/sheet/SpreadsheetWindow.hxx>
#include <services/setup/HostInputLoop.hxx>
#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>
#include <services/ui/uiconfig/ModuleUIConfigurations.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <algorithm>
#include <functional>
#include <string>

using namespace vost;
using testing_support::SEARCH_TOOLBAR_NAME;
using testing_support::STANDARD_TOOLBAR_NAME;

namespace fault_sweep {

namespace {

void installAddon(workbench::StandInHost& rHost) {
    testing_support::registerAddonServices(rHost, MyListener::st_createInstance,
                                           MyProtocolHandler_createInstance);
}

template <class Control>
Control* controlOn(const Reference<XFrame>& xFrame, const char* pToolbar, const char* pCommandURL) {
    return testing_support::toolbarControlOf<Control>(static_cast<workbench::Frame&>(*xFrame.get()),
                                                      pToolbar, pCommandURL);
}

/// The position of the entry running `pCommandURL` in `rMenu`, if it has one.
std::optional<std::size_t> entryOf(const workbench::ContextMenu& rMenu, const char* pCommandURL) {
    for (std::size_t n = 0; n < rMenu.size(); ++n)
        if (rMenu.item(n).commandUrl.equalsAscii(pCommandURL))
            return n;
    return std::nullopt;
}

/// Opens the view's context menu and chooses `pCommandURL` from its search submenu, when the
/// menu offers it.
void chooseFromSearchSubmenu(const Reference<workbench::DocumentController>& xView,
                             const char* pCommandURL) {
    std::optional<workbench::ContextMenu> aMenu = workbench::openContextMenu(xView, Point{1, 1});
    if (!aMenu)
        return;
    const std::optional<std::size_t> nSubmenu = entryOf(*aMenu, "vnd.qir.search:SubMenu");
    workbench::ContextMenu* pSubmenu = nSubmenu ? aMenu->openSubmenu(*nSubmenu) : nullptr;
    if (!pSubmenu)
        return;
    if (const std::optional<std::size_t> nEntry = entryOf(*pSubmenu, pCommandURL))
        pSubmenu->choose(*nEntry);
}

/// A text window worked the way a person uses the add-on, then a spreadsheet window; both
/// closed at the end. Each step is one input of the person's, run as the host's input loop
/// runs it, and is skipped when what it works is not there.
void workATextWindow(workbench::StandInHost& rHost) {
    const auto act = [&](std::string_view what, const std::function<void()>& action) {
        workbench::runPersonAction(*rHost.context, what, action);
    };
    const workbench::TextWindow aText = testing_support::openText(rHost, {"one Two three"});
    const Reference<XFrame> xFrame = aText.frame;
    const auto searchBox = [&] {
        return controlOn<workbench::SearchBox>(xFrame, SEARCH_TOOLBAR_NAME,
                                               "vnd.qir.search:SearchText");
    };

    act("type into the search box", [&] {
        if (auto* pBox = searchBox())
            pBox->typeText(OUString("trevik"));
    });
    act("press Enter in the search box", [&] {
        if (auto* pBox = searchBox())
            pBox->pressEnter();
    });
    act("choose the document search from the search button's list", [&] {
        if (auto* pButton = controlOn<workbench::SearchButton>(xFrame, SEARCH_TOOLBAR_NAME,
                                                               "vnd.qir.search:SearchExecute"))
            pButton->chooseEntry(1);
    });
    act("press Enter in the search box again", [&] {
        if (auto* pBox = searchBox())
            pBox->pressEnter();
    });

    // The context menu over a selected word: search the web, then the search link, which
    // marks the word itself.
    act("select a word", [&] { aText.view->selectRange(4, 7); });
    act("search the web from the context menu",
        [&] { chooseFromSearchSubmenu(aText.view, "vnd.qir.search:SearchOnWeb"); });
    act("select the word again", [&] { aText.view->selectRange(4, 7); });
    act("make a search link from the context menu",
        [&] { chooseFromSearchSubmenu(aText.view, "vnd.qir.search:CreateSearchLink"); });
    // Over two stretches there is no one range to mark: the link goes in through the host's
    // hyperlink command.
    act("select two stretches", [&] { aText.view->selectRanges({{0, 3}, {8, 13}}); });
    act("make a search link of them from the context menu",
        [&] { chooseFromSearchSubmenu(aText.view, "vnd.qir.search:CreateSearchLink"); });

    for (const char* pToolbar : {SEARCH_TOOLBAR_NAME, STANDARD_TOOLBAR_NAME})
        act(std::string("click the toggle on ") + pToolbar, [&] {
            if (auto* pToggle = controlOn<workbench::ToolbarButton>(
                    xFrame, pToolbar, "vnd.qir.search:ToggleTrevikBar"))
                pToggle->click();
        });

    act("reset the main toolbar", [&] {
        workbench::ModuleUIConfigurations::of(*rHost.context)
            .managerOf(rHost.context, OUString::createFromAscii(workbench::TEXT_DOCUMENT_MODULE))
            ->resetToolbar(workbench::toolbarResourceUrl(STANDARD_TOOLBAR_NAME));
    });

    const workbench::SpreadsheetWindow aSheet = workbench::openSpreadsheetWindow(rHost.context, {});

    act("close the spreadsheet window",
        [&] { static_cast<workbench::Frame&>(*aSheet.frame.get()).close(); });
    act("close the text window", [&] { static_cast<workbench::Frame&>(*xFrame.get()).close(); });
}

} // namespace

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> aScenarios{
        {"text-window", installAddon, workATextWindow},
    };
    return aScenarios;
}

const Scenario* findScenario(std::string_view name) {
    const auto& rAll = scenarios();
    const auto it = std::find_if(rAll.begin(), rAll.end(), [name](const Scenario& rScenario) {
        return rScenario.name == name;
    });
    return it == rAll.end() ? nullptr : &*it;
}

} // namespace fault_sweep
