// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/menus/ContextMenu.hxx>

#include <cstddef>
#include <vector>

namespace workbench_app {

/// The entries of `menu` a person sees, by their position in the host's menu: all but a
/// separator that begins or ends the menu or follows another one, which menus do not draw. The
/// drawing numbers these from 1 and `entry` chooses among them, so a number means what is shown.
std::vector<std::size_t> shownMenuEntries(const workbench::ContextMenu& menu);

} // namespace workbench_app
