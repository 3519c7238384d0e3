// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/util/URL.hxx>

#include <array>
#include <optional>
#include <string_view>

/// Every command of the add-on. A `switch` over it must name each one, so a command added here
/// cannot be forgotten by the classes that run it.
enum class Command {
    SearchLogo,
    SearchText,
    SearchExecute,
    ToggleTrevikBar,
    CreateSearchLink,
    SearchDefinition,
    SearchOnWeb,
    SearchOnDesktop,
    SearchViaComponent1,
    SearchViaComponent2,
};

/// The dispatch class that answers a command.
enum class CommandOwner {
    /// One object per frame, shared by all of the search toolbar's commands.
    ControlDispatch,
    /// One object per frame and command.
    WriterDispatch,
};

/// What must hold, besides a frame with a controller, for a command to be offered.
enum class CommandCondition {
    Always,
    /// A desktop search program answers: its key is not empty.
    SearchKeyPresent,
};

/// Where the user meets a command; the add-on's own code runs those of `Program`.
enum class CommandPlace {
    SearchToolbar,
    ContextMenu,
    Program,
};

struct CommandEntry {
    Command eCommand;
    std::string_view aPath;
    CommandOwner eOwner;
    CommandCondition eCondition;
    CommandPlace ePlace;
};

/// The add-on's command scheme; a command is the `Path` of a URL of this scheme.
inline constexpr char SEARCH_PROTOCOL[] = "vnd.qir.search:";

/// The command table, in the order a frame registers the search toolbar's shared dispatch.
inline constexpr std::array<CommandEntry, 10> COMMANDS = {{
    {Command::SearchLogo, "SearchLogo", CommandOwner::ControlDispatch, CommandCondition::Always,
     CommandPlace::SearchToolbar},
    {Command::SearchText, "SearchText", CommandOwner::ControlDispatch, CommandCondition::Always,
     CommandPlace::SearchToolbar},
    {Command::SearchExecute, "SearchExecute", CommandOwner::ControlDispatch,
     CommandCondition::Always, CommandPlace::SearchToolbar},
    {Command::ToggleTrevikBar, "ToggleTrevikBar", CommandOwner::ControlDispatch,
     CommandCondition::Always, CommandPlace::SearchToolbar},
    {Command::CreateSearchLink, "CreateSearchLink", CommandOwner::WriterDispatch,
     CommandCondition::Always, CommandPlace::ContextMenu},
    {Command::SearchDefinition, "SearchDefinition", CommandOwner::WriterDispatch,
     CommandCondition::Always, CommandPlace::Program},
    {Command::SearchOnWeb, "SearchOnWeb", CommandOwner::WriterDispatch, CommandCondition::Always,
     CommandPlace::ContextMenu},
    {Command::SearchOnDesktop, "SearchOnDesktop", CommandOwner::WriterDispatch,
     CommandCondition::Always, CommandPlace::Program},
    {Command::SearchViaComponent1, "SearchViaComponent1", CommandOwner::WriterDispatch,
     CommandCondition::SearchKeyPresent, CommandPlace::Program},
    {Command::SearchViaComponent2, "SearchViaComponent2", CommandOwner::WriterDispatch,
     CommandCondition::Always, CommandPlace::Program},
}};

/// The table's row of `eCommand`.
const CommandEntry& commandEntry(Command eCommand);

/// The command whose path `aPath` is exactly (case-sensitive), if any.
std::optional<Command> commandOfPath(const vost::OUString& aPath);

/// The command `aURL` names: its protocol is the add-on's and its path is in the table.
std::optional<Command> commandOf(const vost::URL& aURL);

/// The path of `eCommand`, as a URL record's `Path` holds it.
vost::OUString commandPath(Command eCommand);

/// The parsed URL record of the command path `aPath`, as the host would parse its full URL.
vost::URL commandRecord(const vost::OUString& aPath);

/// The full command URL of `eCommand`, as toolbar items and menu entries carry it.
vost::OUString commandUrl(Command eCommand);
