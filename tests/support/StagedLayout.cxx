// SPDX-License-Identifier: Apache-2.0
#include "StagedLayout.hxx"

namespace testing_support {

workbench::InstallLayout stagedLayout() { return workbench::InstallLayout(TREVIK_STAGE_PREFIX); }

} // namespace testing_support
