#pragma once

#include <services/ui/Toolbar.hxx>

#include <ostream>
#include <string>

namespace workbench_app {

/// What a person has opened of a toolbar's drop-down lists.
struct OpenLists {
    bool history = false;
    bool searchTypes = false;
};

/// One line of the toolbar's items as a person sees them ("Open Save | Zoom [x] Toggle"),
/// then a line for each list that is open.
void drawToolbar(const workbench::Toolbar& toolbar, const OpenLists& lists,
                 const std::string& indent, std::ostream& out);

} // namespace workbench_app
