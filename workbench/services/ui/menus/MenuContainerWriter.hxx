// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ActionTriggerContainer.hxx"
#include "MenuItem.hxx"

namespace workbench {

/// A new container holding `rItems` as new entries, separators and submenus: the copy of the
/// menu that one interceptor is handed to change.
vost::Reference<ActionTriggerContainer>
writeMenuContainer(const std::shared_ptr<HostContext>& context, const MenuItems& rItems);

} // namespace workbench
