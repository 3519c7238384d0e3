// SPDX-License-Identifier: Apache-2.0
#include "ContextMenuView.hxx"

#include "QtText.hxx"

namespace workbench_desktop {

namespace wb = workbench;

// Mirrors a host context menu in a QMenu, entry by entry, and calls itself for submenus. An
// entry's index in rMenu is its only link to the host.
void fillContextMenu(QMenu& rShown, wb::ContextMenu& rMenu) {
    for (std::size_t i = 0; i < rMenu.size(); ++i) {
        const wb::MenuItem& item = rMenu.item(i);
        switch (item.kind) {
        case wb::MenuItem::Kind::Separator:
            rShown.addSeparator();
            break;
        case wb::MenuItem::Kind::Submenu: {
            QMenu* pSubmenu = rShown.addMenu(toQString(item.label));
            wb::ContextMenu* pEntries = rMenu.openSubmenu(i);
            // A submenu the host does not open stays visible, but greyed and empty.
            pSubmenu->setEnabled(pEntries != nullptr);
            if (pEntries)
                fillContextMenu(*pSubmenu, *pEntries);
            break;
        }
        case wb::MenuItem::Kind::Command: {
            QAction* pEntry = rShown.addAction(toQString(item.label));
            pEntry->setEnabled(rMenu.isEnabled(i));
            // Captures the index by value, so the entries of rMenu must keep their positions while
            // the action can be triggered.
            QObject::connect(pEntry, &QAction::triggered, &rShown,
                             [&rMenu, i] { rMenu.choose(i); });
            break;
        }
        }
    }
}

} // namespace workbench_desktop
