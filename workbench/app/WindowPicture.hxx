// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "DocumentPicture.hxx"
#include "WorkbenchWindow.hxx"

#include <ToolbarItemNames.hxx>

#include <ostream>

namespace workbench_app {

using workbench_session::SEARCH_TOOLBAR;

/// The window as a person sees it, in plain text: its title and module, the main toolbar, the
/// search toolbar with its open lists (or that it is hidden), the document, and the context
/// menu when it is open; every line fits `view.columns`, and the document is drawn as `view`
/// says. A mark that needs explaining (a greyed-out control, an escape in the text) is
/// explained once, below what it marks.
void drawWindow(WorkbenchWindow& window, const DocumentView& view, std::ostream& out);

} // namespace workbench_app
