#include "MenuPicture.hxx"

namespace workbench_app {

namespace wb = workbench;

namespace {

void drawEntries(wb::ContextMenu& menu, const std::string& prefix, const std::string& indent,
                 std::ostream& out) {
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const wb::MenuItem& item = menu.item(i);
        const std::string number = prefix + std::to_string(i + 1);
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
    if (menu.size() == 0)
        out << indent << "(no entries)\n";
    drawEntries(menu, "", indent, out);
}

} // namespace workbench_app
