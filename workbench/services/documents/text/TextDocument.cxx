// SPDX-License-Identifier: Apache-2.0
#include "TextDocument.hxx"

#include "../frame/ModuleIdentifiers.hxx"

namespace workbench {

using namespace vost;

namespace {
// Builds a text document's model from paragraphs and picture titles and hands out the one text
// body it holds, so callers of getText share the same text.
constexpr char GRAPHIC_SERVICE[] = "com.qir.vost.text.TextGraphicObject";
}

TextDocument::TextDocument(std::shared_ptr<HostContext> context,
                           const std::vector<OUString>& rParagraphs,
                           const std::vector<OUString>& rGraphicTitles, TextOptions options)
    : DocumentModel(context, TEXT_DOCUMENT_MODULE),
      m_xBody(new TextBody(context, rParagraphs, std::move(options))) {
    // An empty title still adds a picture, so an index into m_aGraphics matches the index of its
    // title.
    for (const OUString& rTitle : rGraphicTitles)
        m_aGraphics.emplace_back(new DocumentObject(context, GRAPHIC_SERVICE, rTitle));
}

Reference<XText> TextDocument::getText() {
    context().enter("TextDocument.getText");
    return Reference<XText>(m_xBody);
}

} // namespace workbench
