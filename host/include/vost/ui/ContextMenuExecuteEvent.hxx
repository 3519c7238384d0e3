// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/awt/Point.hxx>
#include <vost/awt/XWindow.hxx>
#include <vost/container/XIndexContainer.hxx>
#include <vost/view/XSelectionSupplier.hxx>

namespace vost {

/// What a context menu interceptor is given before the host shows a menu.
struct ContextMenuExecuteEvent {
    Reference<XWindow> SourceWindow;
    Point ExecutePosition;
    /// The menu's entries, changeable in place; the same object is an XMultiServiceFactory of
    /// new entries ("com.qir.vost.ui.ActionTrigger", "...ActionTriggerContainer",
    /// "...ActionTriggerSeparator"), each an XPropertySet held in an Any.
    Reference<XIndexContainer> ActionTriggerContainer;
    /// The selection of the view the menu is opened over.
    Reference<XSelectionSupplier> Selection;
};

/// An interceptor's answer.
enum class ContextMenuInterceptorAction : std::int32_t {
    IGNORED = 0,           ///< unchanged; the next interceptor is asked
    CANCELLED = 1,         ///< the menu is not shown
    EXECUTE_MODIFIED = 2,  ///< changed; shown at once, no further interceptor is asked
    CONTINUE_MODIFIED = 3, ///< changed; the next interceptor is asked
};

} // namespace vost
