// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Invocation.hxx"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace workbench_app {

class Session;

/// A command a person can type.
struct Command {
    std::string_view name;
    /// How to call it ("select TEXT | select FROM TO").
    std::string_view usage;
    std::string_view summary;
    /// More than the summary, for `help NAME`; may be empty.
    std::string_view details;
    /// What it does to the current window, and so what happens around it.
    enum class Effect {
        /// Works the window as a click elsewhere would: what is open there (context menu,
        /// drop-down lists) closes first; the window is drawn afterwards.
        Acts,
        /// Works on what is open; the window is drawn afterwards.
        UsesOpen,
        /// Only shows something; the window is left as it is and not drawn.
        Shows,
    };
    Effect effect;
    void (*run)(Session& session, const Invocation& invocation);
};

// The commands, by area; each lives in the file of the same name.
std::span<const Command> windowCommands();
std::span<const Command> searchToolbarCommands();
std::span<const Command> documentCommands();
std::span<const Command> hostCommands();
std::span<const Command> engineCommands();
std::span<const Command> sessionCommands();

/// Every command, in the order `help` lists them.
const std::vector<Command>& allCommands();
/// The command named exactly `name`, or nullptr.
const Command* findCommand(std::string_view name);
/// Why `name` is refused: no such command, with the names it is probably a slip for.
std::string unknownCommandMessage(std::string_view name);

} // namespace workbench_app
