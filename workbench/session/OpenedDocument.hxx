// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/frame/Frame.hxx>
#include <services/documents/text/TextController.hxx>
#include <services/documents/text/TextDocument.hxx>

#include <string>
#include <vector>

namespace workbench_session {

/// A document a session opened in a window of the host: the host's own frame, view and (for
/// running text) document, which each front-end draws its own way.
struct OpenedDocument {
    /// What the window is titled with: the file's name; empty for a new document, which the
    /// front-end names.
    std::string title;
    /// The kind of document, as DocumentKinds names it ("text", "spreadsheet", ...).
    std::string kind;
    /// The module identifier of its document.
    std::string module;
    vost::Reference<workbench::Frame> frame;
    vost::Reference<workbench::DocumentController> view;
    /// Set for text documents only: the running text and its selection.
    vost::Reference<workbench::TextController> textView;
    vost::Reference<workbench::TextDocument> textDocument;
    /// What a window without running text shows of its document, one line each.
    std::vector<std::string> contentLines;

    /// Closes the window: its frame closes view and document, and the handles are dropped.
    void close();
};

} // namespace workbench_session
