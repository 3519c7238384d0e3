#include "MenuPicture.hxx"

#include "ShownMenuEntries.hxx"

namespace workbench_app {

namespace wb = workbench;

namespace {

void drawEntries(wb::ContextMenu& menu, const std::string& prefix, const std::string& indent,
                 std::ostream& out) {
    const std::vector<std::size_t> shown = shownMenuEntries(menu);
    for (std::size_t n = 0; n < shown.size(); ++n) {
        const std::size_t i = shown[n];
        const wb::MenuItem& item = menu.item(i);
        const std::string number = prefix + std::to_string(n + 1);
        out << indent << number << " ";
        if (item.kind == wb::MenuItem::Kind::Separator) {
            out << "---\n";
            continue;
        }
        out << item.label.toUtf8() << (item.kind == wb::MenuItem::Kind::Submenu ? " >" : "")
            << (menu.isEnabled(i) ? "" : " (disabled)") << "\n";
        if (wb::ContextMenu* pSubmenu = menu.openSubmenu(i))
            drawEntries(*pSubmenu, number + ".", indent + "    ", out);
    }
}

} // namespace

void drawMenu(wb::ContextMenu& menu, const std::string& indent, std::ostream& out) {
    if (shownMenuEntries(menu).empty())
        out << indent << "(no entries)\n";
    drawEntries(menu, "", indent, out);
}

} // namespace workbench_app
