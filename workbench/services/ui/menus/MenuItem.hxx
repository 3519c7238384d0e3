// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>

#include <vector>

namespace workbench {

/// One entry of a context menu as the host keeps it between interceptors and shows it: plain
/// values, so that no interceptor's objects stay in the menu.
struct MenuItem {
    enum class Kind { Command, Submenu, Separator };

    Kind kind = Kind::Command;
    vost::OUString label;
    vost::OUString commandUrl;
    vost::OUString helpUrl;
    /// The entries of a submenu entry's submenu.
    std::vector<MenuItem> submenu;
};

using MenuItems = std::vector<MenuItem>;

} // namespace workbench
