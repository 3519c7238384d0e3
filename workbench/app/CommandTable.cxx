// SPDX-License-Identifier: Apache-2.0
#include "Command.hxx"

#include "CloseNames.hxx"

#include <algorithm>

namespace workbench_app {

// Gathers the commands of all areas into one table, which exact lookup and the refusal of an
// unknown name both read. The order of the areas here is the order of the table.
const std::vector<Command>& allCommands() {
    // Built once, on the first call, and never changed afterwards, so pointers handed out by
    // findCommand stay valid.
    static const std::vector<Command> commands = [] {
        std::vector<Command> all;
        for (const auto area : {windowCommands(), searchToolbarCommands(), documentCommands(),
                                hostCommands(), engineCommands(), sessionCommands()})
            all.insert(all.end(), area.begin(), area.end());
        return all;
    }();
    return commands;
}

const Command* findCommand(std::string_view name) {
    const auto& commands = allCommands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [&](const Command& command) { return command.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

std::string unknownCommandMessage(std::string_view name) {
    std::vector<std::string> names;
    for (const Command& command : allCommands())
        names.emplace_back(command.name);
    std::string message = "no such command";
    const std::vector<std::string> close = closeNames(name, names);
    // The first name brings the question's opening, later ones a comma: "; did you mean menu,
    // entry" and then "?".
    for (std::size_t i = 0; i < close.size(); ++i)
        message += (i ? ", " : "; did you mean ") + close[i];
    return message + (close.empty() ? "" : "?") + " (`help` lists the commands)";
}

} // namespace workbench_app
