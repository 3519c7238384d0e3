// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentModel.hxx"
#include "../frame/DocumentObject.hxx"

#include <vector>

namespace workbench {

/// The model of a drawing: shapes, each with the text written in it (possibly none). It is no
/// text document: it offers no XTextDocument. Module "com.qir.vost.drawing.DrawingDocument".
class DrawingDocument : public DocumentModel<vost::XModel> {
public:
    DrawingDocument(std::shared_ptr<HostContext> context,
                    const std::vector<vost::OUString>& rShapeTexts);

    const std::vector<vost::Reference<DocumentObject>>& shapes() const { return m_aShapes; }

private:
    std::vector<vost::Reference<DocumentObject>> m_aShapes;
};

} // namespace workbench
