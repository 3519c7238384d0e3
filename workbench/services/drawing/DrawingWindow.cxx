/*
 * Builds a drawing document from the given shape texts and has it shown in a new frame through
 * DrawingController.
 */
#include "DrawingWindow.hxx"

namespace workbench {

using namespace vost;

DrawingWindow openDrawingWindow(const std::shared_ptr<HostContext>& context,
                                const std::vector<OUString>& rShapeTexts) {
    return showInNewFrame<DrawingController>(
        context, Reference<DrawingDocument>(new DrawingDocument(context, rShapeTexts)));
}

} // namespace workbench
