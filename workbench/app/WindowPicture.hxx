#pragma once

#include "WorkbenchWindow.hxx"

#include <ostream>

namespace workbench_app {

/// The add-on's search toolbar, as the host names it.
inline constexpr char SEARCH_TOOLBAR[] = "private:resource/toolbar/addon_Z7";

/// The window as a person sees it, in plain text: its title and module, the main toolbar, the
/// search toolbar with its open lists (or that it is hidden), the document, and the context
/// menu when it is open.
void drawWindow(WorkbenchWindow& window, std::ostream& out);

} // namespace workbench_app
