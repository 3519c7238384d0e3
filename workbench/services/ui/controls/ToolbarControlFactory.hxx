// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ToolbarControl.hxx"

#include "../toolbars/ToolbarItems.hxx"

#include <string_view>

namespace workbench {

/// The control for one item record of a toolbar ("CommandURL", "Type", "Label",
/// "ControlType"), not bound yet: by "ControlType", a SearchBox ("Combobox"), a SearchButton
/// ("DropdownButton") or a ToolbarButton ("ImageButton", "ToggleButton", or a plain one for
/// an item without it). A separator gets none. So does an item that makes no sense (a
/// property of the wrong type, a button without a command, an unknown item type), and an
/// unknown control type gets a plain button: both are journaled as
/// "ToolbarControl.badItem <where>: <what>".
vost::Reference<ToolbarControl> makeToolbarControl(const std::shared_ptr<HostContext>& context,
                                                   const ToolbarItem& record,
                                                   std::string_view where);

} // namespace workbench
