// SPDX-License-Identifier: Apache-2.0
#include "DrawingDocument.hxx"

#include "../frame/ModuleIdentifiers.hxx"

namespace workbench {

using namespace vost;

namespace {
// Builds a drawing's model with one shape object per given text, all of the same service name.
constexpr char SHAPE_SERVICE[] = "com.qir.vost.drawing.Shape";
}

DrawingDocument::DrawingDocument(std::shared_ptr<HostContext> context,
                                 const std::vector<OUString>& rShapeTexts)
    : DocumentModel(std::move(context), DRAWING_DOCUMENT_MODULE) {
    // Order is kept and empty texts still make shapes, so shape positions match those in
    // rShapeTexts.
    for (const OUString& rText : rShapeTexts)
        m_aShapes.emplace_back(new DocumentObject(sharedContext(), SHAPE_SERVICE, rText));
}

} // namespace workbench
