// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace workbench_session {

/// In a build with LeakSanitizer: checks for leaks now, and ends the process with a report if
/// there are any; the check at the end of the process is then left out. Elsewhere nothing.
///
/// A session checks before it unloads the add-on: the add-on keeps its options store (and
/// through it the host's service manager) for as long as it is loaded, by design, so once it
/// is unloaded what the store held could no longer be told from a leak.
void checkLeaksNow();

} // namespace workbench_session
