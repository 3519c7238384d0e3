#include "WindowPicture.hxx"

#include "DocumentPicture.hxx"
#include "MenuPicture.hxx"
#include "ToolbarPicture.hxx"

#include <services/ui/LayoutManager.hxx>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

constexpr char INDENT[] = "  ";
constexpr char INNER_INDENT[] = "      ";

void drawToolbarLine(const wb::LayoutManager& layout, const OUString& resourceUrl,
                     const char* pTitle, const OpenLists& lists, std::ostream& out) {
    const wb::LayoutManager::ShownToolbar shown = layout.shownToolbar(resourceUrl);
    out << INDENT << pTitle << ": ";
    if (!shown.toolbar.is())
        out << "(none)\n";
    else if (!shown.visible)
        out << "(hidden)\n";
    else
        drawToolbar(*shown.toolbar.get(), lists, INNER_INDENT, out);
}

void drawToolbars(const WorkbenchWindow& window, std::ostream& out) {
    const Reference<wb::LayoutManager>& xLayout = window.frame->layoutManager();
    if (!xLayout.is()) {
        out << INDENT << "(no toolbars)\n";
        return;
    }
    const OUString module = OUString::fromUtf8(window.module);
    drawToolbarLine(*xLayout.get(), wb::ModuleToolbarStore::mainToolbarOf(module), "Main toolbar",
                    {}, out);
    drawToolbarLine(*xLayout.get(), OUString(SEARCH_TOOLBAR), "Search toolbar",
                    {window.historyOpen, window.searchTypesOpen}, out);
}

} // namespace

void drawWindow(WorkbenchWindow& window, std::ostream& out) {
    out << "+-- Window " << window.number << ": " << window.title << " (" << window.kind << ", "
        << window.module << ")\n";
    drawToolbars(window, out);
    out << INDENT << "Document:\n";
    drawDocument(window, INNER_INDENT, out);
    if (window.menu) {
        out << INDENT << "Context menu:\n";
        drawMenu(*window.menu, INNER_INDENT, out);
    }
    out << "+--\n";
}

} // namespace workbench_app
