// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/menus/ContextMenu.hxx>

#include <QMenu>

namespace workbench_desktop {

/// Fills `rShown` with the host's context menu as it stands (built by the host, with what the
/// interceptors of its view put in): an action per command entry, greyed as the host has it, a
/// submenu per submenu entry, a separator per separator. Choosing an action chooses the host's
/// entry, which dispatches through the frame. `rMenu` must outlive `rShown`'s use.
void fillContextMenu(QMenu& rShown, workbench::ContextMenu& rMenu);

} // namespace workbench_desktop
