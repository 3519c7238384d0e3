// SPDX-License-Identifier: Apache-2.0
#include "TextWindow.hxx"

namespace workbench {

using namespace vost;

// Turns the given content into a text document and shows it in a new frame under a TextController,
// moving the options out of its own copy.
TextWindow openTextWindow(const std::shared_ptr<HostContext>& context, TextDocumentContent content,
                          FrameOptions frameOptions) {
    return showInNewFrame<TextController>(
        context,
        Reference<TextDocument>(new TextDocument(context, content.paragraphs, content.graphicTitles,
                                                 std::move(content.options))),
        frameOptions);
}

} // namespace workbench
