// SPDX-License-Identifier: Apache-2.0
#include "SpreadsheetWindow.hxx"

namespace workbench {

using namespace vost;

// Opens a spreadsheet window: the rows are moved into a new document, which showInNewFrame then
// shows through a SpreadsheetController.
SpreadsheetWindow openSpreadsheetWindow(const std::shared_ptr<HostContext>& context, CellRows rows,
                                        FrameOptions frameOptions) {
    return showInNewFrame<SpreadsheetController>(
        context, Reference<SpreadsheetDocument>(new SpreadsheetDocument(context, std::move(rows))),
        frameOptions);
}

} // namespace workbench
