// SPDX-License-Identifier: Apache-2.0
#include "WorkbenchWindow.hxx"

namespace workbench_app {

// Resets the menu and list flags before OpenedDocument::close runs.
void WorkbenchWindow::close() {
    menu.reset();
    historyOpen = searchTypesOpen = false;
    OpenedDocument::close();
}

} // namespace workbench_app
