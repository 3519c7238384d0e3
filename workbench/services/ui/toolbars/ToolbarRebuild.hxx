// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

namespace workbench {

/// What the host does when the user resets a toolbar of a module: every open window of the
/// module rebuilds that toolbar from the module's stored configuration, which drops whatever
/// was added to one window only. Windows of other modules keep theirs.
void rebuildToolbarOfModule(HostContext& rContext, const vost::OUString& rModule,
                            const vost::OUString& rResourceURL);

} // namespace workbench
