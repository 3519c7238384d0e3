// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/toolbars/Toolbar.hxx>

#include <cstddef>
#include <ostream>
#include <string>

namespace workbench_app {

/// What a person has opened of a toolbar's drop-down lists.
struct OpenLists {
    bool history = false;
    bool searchTypes = false;
};

/// What follows a control that is greyed out: nothing serves its command now.
inline constexpr char GREYED_OUT_MARK[] = "~";

/// The toolbar's items as a person sees them ("Open  Save  |  Zoom  [x] Toggle") after
/// `title`, wrapped between items into lines of `nColumns` at most (the later ones after
/// `indent`), then a line for each list that is open. Returns whether an item is greyed out.
bool drawToolbar(const workbench::Toolbar& toolbar, const OpenLists& lists,
                 const std::string& title, const std::string& indent, std::size_t nColumns,
                 std::ostream& out);

} // namespace workbench_app
