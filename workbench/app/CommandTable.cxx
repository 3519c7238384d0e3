#include "Command.hxx"

#include <algorithm>
#include <sstream>

namespace workbench_app {

Invocation parseInvocation(const std::string& line) {
    Invocation invocation;
    std::istringstream words(line);
    words >> invocation.name;
    for (std::string word; words >> word;)
        invocation.words.push_back(word);
    const auto nameEnd = line.find(invocation.name) + invocation.name.size();
    const auto restStart = line.find_first_not_of(" \t", nameEnd);
    if (restStart != std::string::npos)
        invocation.rest = line.substr(restStart, line.find_last_not_of(" \t") + 1 - restStart);
    return invocation;
}

const std::vector<Command>& allCommands() {
    static const std::vector<Command> commands = [] {
        std::vector<Command> all;
        for (const auto area : {windowCommands(), searchToolbarCommands(), documentCommands(),
                                hostCommands(), sessionCommands()})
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

} // namespace workbench_app
