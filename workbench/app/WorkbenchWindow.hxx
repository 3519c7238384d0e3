// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/frame/Frame.hxx>
#include <services/documents/text/TextController.hxx>
#include <services/documents/text/TextDocument.hxx>
#include <services/ui/menus/ContextMenu.hxx>

#include <optional>
#include <string>
#include <vector>

namespace workbench_app {

/// One document window of the session, with what a person has open in it.
struct WorkbenchWindow {
    /// The number a person names it by; never given to another window of the session.
    int number = 0;
    std::string title;
    /// The kind of document, as `open` names it ("text", "spreadsheet", ...).
    std::string kind;
    /// The module identifier of its document.
    std::string module;
    vost::Reference<workbench::Frame> frame;
    vost::Reference<workbench::DocumentController> view;
    /// Set for text windows only: what `select` and `cursor` work on.
    vost::Reference<workbench::TextController> textView;
    vost::Reference<workbench::TextDocument> textDocument;
    /// What a window without running text shows of its document, one line each.
    std::vector<std::string> contentLines;

    // What the person has opened and not closed yet.
    std::optional<workbench::ContextMenu> menu;
    bool historyOpen = false;
    bool searchTypesOpen = false;

    /// Closes whatever is open in it, then the window itself: its frame closes view and
    /// document, and the handles are dropped.
    void close();
};

} // namespace workbench_app
