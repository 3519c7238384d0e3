// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/core/HostContext.hxx>

#include <QIcon>

#include <memory>
#include <string>

namespace workbench_desktop {

/// The image the host keeps for `command` in the module's image manager (small, normal
/// colours), as an icon; a null icon when it has none or its file cannot be read.
QIcon commandIcon(const std::shared_ptr<workbench::HostContext>& context, const std::string& module,
                  const vost::OUString& command);

} // namespace workbench_desktop
