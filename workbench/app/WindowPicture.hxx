// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "DocumentPicture.hxx"
#include "WorkbenchWindow.hxx"

#include <ostream>

namespace workbench_app {

/// The add-on's search toolbar, as the host names it.
inline constexpr char SEARCH_TOOLBAR[] = "private:resource/toolbar/addon_Z7";

/// The window as a person sees it, in plain text: its title and module, the main toolbar, the
/// search toolbar with its open lists (or that it is hidden), the document, and the context
/// menu when it is open; every line fits `view.columns`, and the document is drawn as `view`
/// says. A mark that needs explaining (a greyed-out control, an escape in the text) is
/// explained once, below what it marks.
void drawWindow(WorkbenchWindow& window, const DocumentView& view, std::ostream& out);

} // namespace workbench_app
