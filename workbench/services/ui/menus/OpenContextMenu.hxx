// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../documents/frame/DocumentController.hxx"
#include "ContextMenu.hxx"

#include <vost/awt/Point.hxx>

#include <optional>

namespace workbench {

/// The entries the host itself puts in a view's context menu: Cut, Copy and Paste.
MenuItems hostContextMenuItems();

/// What the host does when the user opens the context menu of `xView` at `aPosition`
/// (journaled as "ContextMenu.open <x>,<y>"): it builds its own entries, then asks the view's
/// interceptors in turn, the one registered last first. Each is handed a fresh copy of the
/// menu so far, in a ContextMenuExecuteEvent with the frame's container window, the position
/// and the view as selection supplier, and its answer decides:
/// - IGNORED: the copy is dropped, with any change made to it; the next is asked;
/// - CANCELLED: no menu is shown ("ContextMenu.cancelled");
/// - EXECUTE_MODIFIED: the changed copy is shown at once, no further interceptor is asked;
/// - CONTINUE_MODIFIED: the changed copy is kept and the next is asked.
/// An interceptor that raises a host exception, or answers anything else, is passed over as
/// if it had ignored the menu, and journaled as "ContextMenu.interceptorFailed". An adopted
/// copy is read as readMenuContainer says, so malformed entries are left out.
///
/// None when the menu is cancelled or the view shows in no frame.
std::optional<ContextMenu> openContextMenu(const vost::Reference<DocumentController>& xView,
                                           vost::Point aPosition);

} // namespace workbench
