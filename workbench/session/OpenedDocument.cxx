// SPDX-License-Identifier: Apache-2.0
#include "OpenedDocument.hxx"

namespace workbench_session {

// Disposes the frame while the handles are still set; a second call finds no frame to dispose.
void OpenedDocument::close() {
    if (frame.is())
        frame->dispose();
    textView.clear();
    textDocument.clear();
    view.clear();
    frame.clear();
}

} // namespace workbench_session
