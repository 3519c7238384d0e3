// SPDX-License-Identifier: Apache-2.0
#include "WindowToolbars.hxx"

#include "WindowPicture.hxx"

#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

// Settles which toolbar a command means and hands it out only when a person could reach it.
// toolbarNamed turns the word into a choice, shownToolbar looks that up in the window's layout
// manager under the URL from resourceUrlOf, and expectTaken judges the action afterwards. Failures
// leave as CommandError with a text for the person.
OUString resourceUrlOf(const WorkbenchWindow& window, WhichToolbar which) {
    return which == WhichToolbar::Main
               ? wb::ModuleToolbarStore::mainToolbarOf(OUString::fromUtf8(window.module))
               : OUString(SEARCH_TOOLBAR);
}

WhichToolbar toolbarNamed(const std::string& name) {
    if (name.empty())
        return WhichToolbar::Search;
    if (name == "main")
        return WhichToolbar::Main;
    throw CommandError("\"" + name +
                       "\" names no toolbar: give nothing for the search toolbar, or \"main\"");
}

Reference<wb::Toolbar> shownToolbar(const WorkbenchWindow& window, WhichToolbar which) {
    const char* pName = which == WhichToolbar::Main ? "main toolbar" : "search toolbar";
    const Reference<wb::LayoutManager>& xLayout = ownLayoutManager(window.frame);
    // A window without a layout manager gets an empty result, so it ends in the "has no" error
    // below.
    const auto shown = xLayout.is() ? xLayout->shownToolbar(resourceUrlOf(window, which))
                                    : wb::LayoutManager::ShownToolbar{};
    // Existence comes before visibility, so `show` is suggested only for a toolbar that can be
    // brought back.
    if (!shown.toolbar.is())
        throw CommandError(std::string("this window has no ") + pName);
    if (!shown.visible)
        throw CommandError(std::string("the ") + pName + " is hidden; `show" +
                           (which == WhichToolbar::Main ? " main" : "") + "` brings it back");
    return shown.toolbar;
}

void expectTaken(bool bTaken, const char* pWhat) {
    if (!bTaken)
        throw CommandError(std::string("the ") + pWhat + " did not respond: it is greyed out");
}

} // namespace workbench_app
