// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <HostSession.hxx>

#include <functional>
#include <string>

namespace workbench_desktop {

/// How the desktop asks and tells a person things that need an answer or must not be missed:
/// modal message boxes in the program; a test answers them itself.
struct DesktopPrompts {
    /// The host's yes/no message boxes (the toolkit's askYesNo).
    workbench_session::AskYesNo askYesNo;
    /// Something went wrong and the program goes on: a file that cannot be opened, a library
    /// that cannot be loaded, a profile that cannot be written.
    std::function<void(const std::string& message)> warn;
};

/// Modal QMessageBoxes over the active window.
DesktopPrompts messageBoxPrompts();

} // namespace workbench_desktop
