// SPDX-License-Identifier: Apache-2.0
#include "DrawingWindow.hxx"

namespace workbench {

using namespace vost;

// Creates the drawing's model from the texts and passes it straight to showInNewFrame, with
// DrawingController as the view type and the caller's frame options.
DrawingWindow openDrawingWindow(const std::shared_ptr<HostContext>& context,
                                const std::vector<OUString>& rShapeTexts,
                                FrameOptions frameOptions) {
    return showInNewFrame<DrawingController>(
        context, Reference<DrawingDocument>(new DrawingDocument(context, rShapeTexts)),
        frameOptions);
}

} // namespace workbench
