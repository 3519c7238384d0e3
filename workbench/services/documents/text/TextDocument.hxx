// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentModel.hxx"
#include "../frame/DocumentObject.hxx"
#include "TextBody.hxx"

#include <vost/text/XTextDocument.hxx>

#include <vector>

namespace workbench {

/// The model of a text document: its running text and the pictures anchored in it (each with
/// a title, possibly empty). Module "com.qir.vost.text.TextDocument". Operation
/// "TextDocument.getText".
class TextDocument : public DocumentModel<vost::XTextDocument> {
public:
    TextDocument(std::shared_ptr<HostContext> context,
                 const std::vector<vost::OUString>& rParagraphs,
                 const std::vector<vost::OUString>& rGraphicTitles, TextOptions options);

    TextBody& body() const { return *m_xBody.get(); }
    const vost::Reference<TextBody>& bodyReference() const { return m_xBody; }
    const std::vector<vost::Reference<DocumentObject>>& graphics() const { return m_aGraphics; }

    vost::Reference<vost::XText> getText() override;

private:
    vost::Reference<TextBody> m_xBody;
    std::vector<vost::Reference<DocumentObject>> m_aGraphics;
};

} // namespace workbench
