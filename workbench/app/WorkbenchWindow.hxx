// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <OpenedDocument.hxx>
#include <services/ui/menus/ContextMenu.hxx>

#include <optional>

namespace workbench_app {

/// One document window of the session, with what a person has open in it.
struct WorkbenchWindow : workbench_session::OpenedDocument {
    explicit WorkbenchWindow(workbench_session::OpenedDocument document)
        : OpenedDocument(std::move(document)) {}

    /// The number a person names it by; never given to another window of the session.
    int number = 0;

    // What the person has opened and not closed yet.
    std::optional<workbench::ContextMenu> menu;
    bool historyOpen = false;
    bool searchTypesOpen = false;

    /// Closes whatever is open in it, then the window itself.
    void close();
};

} // namespace workbench_app
