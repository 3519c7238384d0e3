// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace workbench_app {

class Session;

/// What Tab may complete after a command's name.
struct ArgumentChoices {
    /// The argument is a file name: the line editor completes it from the file system.
    bool fileName = false;
    /// Otherwise the whole arguments the command takes now; one may hold blanks ("Search the
    /// Web").
    std::vector<std::string> arguments;
};

/// The choices for the argument of `command` as the session stands: document kinds for
/// `open`, command names for `help`, "main" for the toolbar commands, the entries of the
/// current window's search button or search box for `choose` and `recall`, a file for `load`.
ArgumentChoices argumentChoices(Session& session, std::string_view command);

/// The completions of the argument typed so far (`typed`, which ends where the cursor is),
/// each as the text that replaces its last word, which begins at `nWordStart` of `typed`.
std::vector<std::string> completeArgument(const std::vector<std::string>& arguments,
                                          std::string_view typed, std::size_t nWordStart);

} // namespace workbench_app
