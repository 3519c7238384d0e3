// SPDX-License-Identifier: Apache-2.0
// Help and the end of the session.
#include "Arguments.hxx"
#include "CloseNames.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "LineWrap.hxx"
#include "Session.hxx"

#include <algorithm>

namespace workbench_app {

namespace {

/// Wide enough for every command's usage.
constexpr std::size_t USAGE_WIDTH = 32;
/// Help is read as a page: no wider than this, however wide the terminal.
constexpr std::size_t HELP_COLUMNS = 80;

// A terminal of 120 columns gets help 80 wide, one of 60 gets 60.
std::size_t helpColumns(const Session& session) {
    return std::min(HELP_COLUMNS, session.options().columns);
}

void listCommands(std::size_t nColumns, std::ostream& out) {
    out << "Commands (help NAME tells more):\n";
    for (const Command& command : allCommands()) {
        std::string usage = "  " + std::string(command.usage);
        // Pads the usage to the summary's column, and leaves at least one blank after a longer
        // one: "  quit" grows from 6 to 32 characters, while a usage of 35 would become 36.
        usage.resize(std::max(usage.size() + 1, USAGE_WIDTH), ' ');
        out << wrapWords(command.summary, usage, std::string(USAGE_WIDTH, ' '), nColumns);
    }
}

void help(Session& session, const Invocation& invocation) {
    if (invocation.words.size() > 1)
        throw UsageError("takes one command name at most");
    // No name lists everything, one name tells about that command, and an unknown name is refused
    // below.
    if (invocation.words.empty()) {
        listCommands(helpColumns(session), session.out());
        return;
    }
    const Command* pCommand = findCommand(invocation.words.front());
    if (!pCommand)
        throw CommandError("there is no command \"" + invocation.words.front() + "\"");
    session.out() << pCommand->usage << "\n"
                  << wrapWords(pCommand->summary, "  ", "  ", helpColumns(session));
    if (!pCommand->details.empty())
        session.out() << wrapWords(pCommand->details, "  ", "  ", helpColumns(session));
}

void answer(Session& session, const Invocation& invocation) {
    // The whole rest of the line is compared, so "yes please" or "Yes" is refused and no answer is
    // kept.
    if (invocation.rest != "yes" && invocation.rest != "no")
        throw UsageError("needs yes or no");
    session.queryBoxAnswers().give(invocation.rest == "yes");
    // No box is up while a command is typed: the answer waits for the next one.
    session.out() << "Kept: the next yes/no message box gets the answer "
                  << (invocation.rest == "yes" ? "Yes" : "No") << ".\n";
}

// Arguments are checked before the flag is set. The flag alone closes nothing: the windows close
// when the Session is destroyed.
void quit(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    session.requestQuit();
}

using enum Command::Effect;

// Each row holds name, usage, summary, details, effect and handler, in that order. Empty details
// make help stop after the summary.
constexpr Command COMMANDS[] = {
    {"help", "help [NAME]", "lists the commands, or tells about one", "", Shows, help},
    {"answer", "answer yes|no", "gives the answer to the host's next yes/no message box",
     "The answer is kept until a box comes up. A box with no answer kept asks at a terminal, and "
     "gets No in a script.",
     Shows, answer},
    {"quit", "quit", "closes every window and ends the workbench", "", Shows, quit},
};

} // namespace

// The span points at a constant of static storage, so it stays valid for the whole run.
std::span<const Command> sessionCommands() { return COMMANDS; }

} // namespace workbench_app
