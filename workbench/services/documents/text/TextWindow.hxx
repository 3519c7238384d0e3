// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentWindow.hxx"
#include "TextController.hxx"
#include "TextDocument.hxx"

#include <memory>
#include <vector>

namespace workbench {

/// What a new text document holds.
struct TextDocumentContent {
    std::vector<vost::OUString> paragraphs;
    /// One picture per entry, by its title (empty: a picture without one).
    std::vector<vost::OUString> graphicTitles;
    TextOptions options;
};

using TextWindow = DocumentWindow<TextDocument, TextController>;

/// Opens a new text document in a new frame; the cursor stands at the start of the text.
TextWindow openTextWindow(const std::shared_ptr<HostContext>& context, TextDocumentContent content,
                          FrameOptions frameOptions = {});

} // namespace workbench
