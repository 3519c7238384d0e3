// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "MenuItem.hxx"

#include <vost/container/XIndexAccess.hxx>

#include <cstddef>

namespace workbench {

/// How deep submenus may nest in a menu the host shows.
inline constexpr std::size_t MAX_SUBMENU_DEPTH = 16;

/// What the host shows of a menu an interceptor changed: every entry of `xContainer` and of
/// its submenus, read through their interfaces, so entries an interceptor made itself are
/// read too ("HelpURL" may be missing there). An element that is no property set, a "Text",
/// "CommandURL" or "HelpURL" that is no string, a "SubContainer" that is no container (or one that
/// holds itself, or nests deeper than MAX_SUBMENU_DEPTH), or an entry whose reading raises a host
/// exception is left out and journaled as "ContextMenu.badEntry <position>: <why>", the position as
/// indices from the top ("0.2": the third entry of the first entry's submenu). An entry whose
/// service is "com.qir.vost.ui.ActionTriggerSeparator" is a separator.
///
/// A host exception raised while the container itself is read passes on.
MenuItems readMenuContainer(HostContext& rContext,
                            const vost::Reference<vost::XIndexAccess>& xContainer);

} // namespace workbench
