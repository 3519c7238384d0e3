// SPDX-License-Identifier: Apache-2.0
#include "TerminalLines.hxx"

#include "Command.hxx"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>
#include <langinfo.h>

namespace workbench_app {

namespace {

constexpr char PROMPT[] = "trevik> ";

volatile std::sig_atomic_t s_bInterrupted = 0;

/// Ctrl-C: the interrupted read ends the line being typed; nothing else stops.
void noteInterrupt(int) { s_bInterrupted = 1; }

/// A line editor outside a UTF-8 character set drops every byte it cannot decode ("München"
/// arrives as "Mnchen"). The person's own setting wins when it can carry any character.
void useUtf8CharacterSet() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

LineSource::ArgumentLookup& argumentLookup() {
    static LineSource::ArgumentLookup s_aLookup;
    return s_aLookup;
}

/// What the generator below hands out, one per call as readline asks for them.
std::vector<std::string>& pendingCompletions() {
    static std::vector<std::string> s_aPending;
    return s_aPending;
}

char* nextCompletion(const char*, int nState) {
    static std::size_t s_nNext = 0;
    if (nState == 0)
        s_nNext = 0;
    const std::vector<std::string>& pending = pendingCompletions();
    return s_nNext < pending.size() ? strdup(pending[s_nNext++].c_str()) : nullptr;
}

std::vector<std::string> commandNamesStartingWith(std::string_view typed) {
    std::vector<std::string> names;
    for (const Command& command : allCommands())
        if (command.name.starts_with(typed))
            names.emplace_back(command.name);
    return names;
}

/// Completes the word from `nStart` to the cursor: the command's name in the first word, its
/// argument after it.
char** completeWord(const char* pTyped, int nStart, int nEnd) {
    rl_attempted_completion_over = 1;
    const std::string_view line(rl_line_buffer, static_cast<std::size_t>(nEnd));
    // Readline hands offsets into the line as int; they are never negative.
    const auto nTypedStart = static_cast<std::size_t>(nStart);
    const std::size_t nNameStart = line.find_first_not_of(' ');
    const std::size_t nNameEnd = line.find(' ', nNameStart);
    if (nNameEnd == std::string_view::npos || nTypedStart <= nNameStart) {
        pendingCompletions() = commandNamesStartingWith(pTyped);
        return rl_completion_matches(pTyped, nextCompletion);
    }
    const std::string_view command = line.substr(nNameStart, nNameEnd - nNameStart);
    const ArgumentChoices choices =
        argumentLookup() ? argumentLookup()(command) : ArgumentChoices();
    if (choices.fileName) {
        rl_attempted_completion_over = 0;
        return nullptr;
    }
    const std::size_t nArgumentStart = line.find_first_not_of(' ', nNameEnd);
    const std::string_view argument =
        nArgumentStart == std::string_view::npos ? std::string_view() : line.substr(nArgumentStart);
    const std::size_t nWordStart = nTypedStart > nArgumentStart ? nTypedStart - nArgumentStart : 0;
    pendingCompletions() = completeArgument(choices.arguments, argument, nWordStart);
    return rl_completion_matches(pTyped, nextCompletion);
}

} // namespace

TerminalLines::TerminalLines() {
    useUtf8CharacterSet();
    rl_readline_name = "trevik-workbench";
    rl_attempted_completion_function = completeWord;
    // Without SA_RESTART the read the line editor waits in ends, and so does its line.
    struct sigaction onInterrupt {};
    onInterrupt.sa_handler = noteInterrupt;
    sigemptyset(&onInterrupt.sa_mask);
    sigaction(SIGINT, &onInterrupt, &m_aInterruptBefore);
}

TerminalLines::~TerminalLines() {
    sigaction(SIGINT, &m_aInterruptBefore, nullptr);
    argumentLookup() = nullptr;
}

void TerminalLines::offerArguments(ArgumentLookup lookup) { argumentLookup() = std::move(lookup); }

std::optional<std::string> TerminalLines::nextLine() {
    for (;;) {
        s_bInterrupted = 0;
        char* pLine = readline(PROMPT);
        if (!pLine && s_bInterrupted) {
            // What was typed is gone; a fresh prompt on a line of its own.
            std::fputs("\n", stdout);
            continue;
        }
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
}

} // namespace workbench_app
