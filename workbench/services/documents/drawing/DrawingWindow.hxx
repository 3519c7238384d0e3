// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentWindow.hxx"
#include "DrawingController.hxx"
#include "DrawingDocument.hxx"

namespace workbench {

using DrawingWindow = DocumentWindow<DrawingDocument, DrawingController>;

/// Opens a new drawing with one shape per text in a new frame; no shape is selected.
DrawingWindow openDrawingWindow(const std::shared_ptr<HostContext>& context,
                                const std::vector<vost::OUString>& rShapeTexts,
                                FrameOptions frameOptions = {});

} // namespace workbench
