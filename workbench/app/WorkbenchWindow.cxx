// SPDX-License-Identifier: Apache-2.0
#include "WorkbenchWindow.hxx"

namespace workbench_app {

void WorkbenchWindow::close() {
    menu.reset();
    historyOpen = searchTypesOpen = false;
    if (frame.is())
        frame->dispose();
    textView.clear();
    textDocument.clear();
    view.clear();
    frame.clear();
}

} // namespace workbench_app
