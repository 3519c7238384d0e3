// SPDX-License-Identifier: Apache-2.0
#include "MenuPicture.hxx"

#include "LineWrap.hxx"
#include "ShownMenuEntries.hxx"
#include "VisibleText.hxx"

namespace workbench_app {

namespace wb = workbench;

namespace {

void drawEntries(wb::ContextMenu& menu, const std::string& prefix, const std::string& indent,
                 std::size_t nColumns, std::ostream& out) {
    const std::vector<std::size_t> shown = shownMenuEntries(menu);
    for (std::size_t n = 0; n < shown.size(); ++n) {
        // `n` counts the entries shown and gives the number drawn; `i` is the entry's place in the
        // menu, which the menu's own calls take. Mixing them up would go wrong as soon as an entry
        // is left out.
        const std::size_t i = shown[n];
        const wb::MenuItem& item = menu.item(i);
        const std::string number = prefix + std::to_string(n + 1);
        // A shown separator uses up a number too, so the entry after a separator numbered 2 is 3.
        const std::string entry = item.kind == wb::MenuItem::Kind::Separator
                                      ? "---"
                                      : visibleText(item.label.toUtf8()) +
                                            (item.kind == wb::MenuItem::Kind::Submenu ? " >" : "") +
                                            (menu.isEnabled(i) ? "" : " (disabled)");
        // A long label goes on below itself, not below its number.
        out << wrapWords(entry, indent + number + " ",
                         std::string(indent.size() + number.size() + 1, ' '), nColumns);
        // The number so far becomes the prefix: below entry 2, the third entry shown is "2.3",
        // four columns further in. An entry for which openSubmenu gives null ends the descent.
        if (wb::ContextMenu* pSubmenu = menu.openSubmenu(i))
            drawEntries(*pSubmenu, number + ".", indent + "    ", nColumns, out);
    }
}

} // namespace

void drawMenu(wb::ContextMenu& menu, const std::string& indent, std::ostream& out,
              std::size_t nColumns) {
    // Only the outermost menu gets this line; a submenu with nothing to show draws nothing below
    // its entry.
    if (shownMenuEntries(menu).empty())
        out << indent << "(no entries)\n";
    drawEntries(menu, "", indent, nColumns, out);
}

} // namespace workbench_app
