/*
 * Builds a text document from the given content, whose options are moved into it, and shows it
 * with a TextController in a new frame.
 */
#include "TextWindow.hxx"

namespace workbench {

using namespace vost;

TextWindow openTextWindow(const std::shared_ptr<HostContext>& context,
                          TextDocumentContent content) {
    return showInNewFrame<TextController>(
        context,
        Reference<TextDocument>(new TextDocument(context, content.paragraphs, content.graphicTitles,
                                                 std::move(content.options))));
}

} // namespace workbench
