// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentWindow.hxx"
#include "SpreadsheetController.hxx"
#include "SpreadsheetDocument.hxx"

namespace workbench {

using SpreadsheetWindow = DocumentWindow<SpreadsheetDocument, SpreadsheetController>;

/// Opens a new spreadsheet with these cells in a new frame; the top left cell is selected.
SpreadsheetWindow openSpreadsheetWindow(const std::shared_ptr<HostContext>& context, CellRows rows,
                                        FrameOptions frameOptions = {});

} // namespace workbench
