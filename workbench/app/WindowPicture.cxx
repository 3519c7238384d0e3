// SPDX-License-Identifier: Apache-2.0
#include "WindowPicture.hxx"

#include "LineWrap.hxx"
#include "MenuPicture.hxx"
#include "ToolbarPicture.hxx"
#include "VisibleText.hxx"

#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

// Draws a window as indented plain text, from the title line through toolbars, document and
// context menu to a closing rule. The toolbar and document helpers return whether they drew a mark
// that needs explaining, and drawWindow then puts the legend right below that part. The column
// limit is handed down to the helpers that lay out lines.
constexpr char INDENT[] = "  ";
constexpr char INNER_INDENT[] = "      ";

/// Draws one toolbar's line; returns whether a control of it is greyed out.
bool drawToolbarLine(const wb::LayoutManager& layout, const OUString& resourceUrl,
                     const char* pTitle, const OpenLists& lists, std::size_t nColumns,
                     std::ostream& out) {
    const wb::LayoutManager::ShownToolbar shown = layout.shownToolbar(resourceUrl);
    const std::string title = std::string(INDENT) + pTitle + ": ";
    // Tested before visibility, so that the toolbar is dereferenced only when it exists and is
    // shown.
    if (!shown.toolbar.is())
        out << title << "(none)\n";
    else if (!shown.visible)
        out << title << "(hidden)\n";
    else
        return drawToolbar(*shown.toolbar.get(), lists, title, INNER_INDENT, nColumns, out);
    // A missing or hidden toolbar has drawn no control, so there is no mark to explain.
    return false;
}

/// Draws the toolbars; returns whether a control of them is greyed out.
bool drawToolbars(const WorkbenchWindow& window, std::size_t nColumns, std::ostream& out) {
    const Reference<wb::LayoutManager>& xLayout = ownLayoutManager(window.frame);
    if (!xLayout.is()) {
        out << INDENT << "(no toolbars)\n";
        return false;
    }
    const OUString module = OUString::fromUtf8(window.module);
    // Both results are stored before they are combined: with `||` between the calls, a greyed-out
    // control on the main toolbar would keep the search toolbar from being drawn.
    const bool bMain =
        drawToolbarLine(*xLayout.get(), wb::ModuleToolbarStore::mainToolbarOf(module),
                        "Main toolbar", {}, nColumns, out);
    // Only this toolbar is given the window's open lists; the main one gets an empty OpenLists.
    const bool bSearch =
        drawToolbarLine(*xLayout.get(), OUString(SEARCH_TOOLBAR), "Search toolbar",
                        {window.historyOpen, window.searchTypesOpen}, nColumns, out);
    return bMain || bSearch;
}

void drawLegend(const std::string& text, std::size_t nColumns, std::ostream& out) {
    out << wrapWords(text, INDENT, INDENT, nColumns);
}

} // namespace

void drawWindow(WorkbenchWindow& window, const DocumentView& view, std::ostream& out) {
    // Control characters are escaped before wrapping, so the width is measured on what is really
    // drawn. Continued lines begin with four blanks, which lines them up behind "+-- ".
    out << wrapWords("Window " + std::to_string(window.number) + ": " + visibleText(window.title) +
                         " (" + window.kind + ", " + window.module + ")",
                     "+-- ", "    ", view.columns);
    // The call in the condition does the drawing; only the legend depends on its result.
    if (drawToolbars(window, view.columns, out))
        drawLegend(std::string("(") + GREYED_OUT_MARK +
                       " after a control: it is greyed out, nothing serves its command now)",
                   view.columns, out);
    out << INDENT << "Document:\n";
    if (drawDocument(window, INNER_INDENT, view, out))
        drawLegend(
            "(\\ starts what stands for one character of the text: \\[ \\] \\< \\| \\> \\^ \\\\ "
            "for the characters the marks use, \\t or \\x1b and the like for control "
            "characters)",
            view.columns, out);
    // The menu is drawn only while the optional holds one, which WorkbenchWindow::close empties.
    if (window.menu) {
        out << INDENT << "Context menu:\n";
        drawMenu(*window.menu, INNER_INDENT, out, view.columns);
    }
    out << "+--\n";
}

} // namespace workbench_app
