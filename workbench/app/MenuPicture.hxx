// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/menus/ContextMenu.hxx>

#include <cstddef>
#include <ostream>
#include <string>

namespace workbench_app {

/// A context menu's entries, numbered as `entry` picks them ("2", and "1.2" for the second
/// entry of the first entry's submenu), submenus indented below their entry; separators as
/// "---" (but not one at either end of a menu or after another), entries nobody serves marked
/// "(disabled)". A label too long for `nColumns` goes on in the lines below.
void drawMenu(workbench::ContextMenu& menu, const std::string& indent, std::ostream& out,
              std::size_t nColumns = 80);

} // namespace workbench_app
