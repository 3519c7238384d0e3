#include "TerminalLines.hxx"

#include "Command.hxx"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>

namespace workbench_app {

namespace {

constexpr char PROMPT[] = "trevik> ";

/// The completions of a command name, one per call as readline asks for them.
char* nextCommandName(const char* pTyped, int nState) {
    static std::size_t s_nNext = 0;
    if (nState == 0)
        s_nNext = 0;
    const auto& commands = allCommands();
    while (s_nNext < commands.size()) {
        const std::string_view name = commands[s_nNext++].name;
        if (name.starts_with(pTyped))
            return strdup(std::string(name).c_str());
    }
    return nullptr;
}

/// Only the first word is a command name; later words complete to nothing.
char** completeCommandName(const char* pTyped, int nStart, int) {
    rl_attempted_completion_over = 1;
    return nStart == 0 ? rl_completion_matches(pTyped, nextCommandName) : nullptr;
}

} // namespace

TerminalLines::TerminalLines() {
    rl_readline_name = "trevik-workbench";
    rl_attempted_completion_function = completeCommandName;
}

std::optional<std::string> TerminalLines::nextLine() {
    char* pLine = readline(PROMPT);
    if (!pLine) {
        std::fputs("\n", stdout);
        return std::nullopt;
    }
    std::string line(pLine);
    std::free(pLine);
    if (!trimBlanks(line).empty())
        add_history(line.c_str());
    return line;
}

} // namespace workbench_app
