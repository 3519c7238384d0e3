// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/core/InstallLayout.hxx>

namespace testing_support {

/// The build tree's staging prefix, laid out as an installed tree: the built add-on and the
/// data of the host and the add-on, where the built workbench finds them too.
workbench::InstallLayout stagedLayout();

} // namespace testing_support
