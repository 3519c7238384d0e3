// Help and the end of the session.
#include "Arguments.hxx"
#include "CloseNames.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "Session.hxx"

namespace workbench_app {

namespace {

/// Wide enough for every command's usage.
constexpr std::size_t USAGE_WIDTH = 30;

void listCommands(std::ostream& out) {
    out << "Commands (help NAME tells more):\n";
    for (const Command& command : allCommands()) {
        std::string usage(command.usage);
        usage.resize(std::max(usage.size() + 1, USAGE_WIDTH), ' ');
        out << "  " << usage << command.summary << "\n";
    }
}

void help(Session& session, const Invocation& invocation) {
    if (invocation.words.size() > 1)
        throw UsageError("takes one command name at most");
    if (invocation.words.empty()) {
        listCommands(session.out());
        return;
    }
    const Command* pCommand = findCommand(invocation.words.front());
    if (!pCommand)
        throw CommandError("there is no command \"" + invocation.words.front() + "\"");
    session.out() << pCommand->usage << "\n  " << pCommand->summary << "\n";
    if (!pCommand->details.empty())
        session.out() << "  " << pCommand->details << "\n";
}

void answer(Session& session, const Invocation& invocation) {
    if (invocation.rest != "yes" && invocation.rest != "no")
        throw UsageError("needs yes or no");
    session.queryBoxAnswers().give(invocation.rest == "yes");
    // No box is up while a command is typed: the answer waits for the next one.
    session.out() << "Kept: the next yes/no message box gets the answer "
                  << (invocation.rest == "yes" ? "Yes" : "No") << ".\n";
}

void quit(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    session.requestQuit();
}

using enum Command::Effect;

constexpr Command COMMANDS[] = {
    {"help", "help [NAME]", "lists the commands, or tells about one", "", Shows, help},
    {"answer", "answer yes|no", "gives the answer to the host's next yes/no message box",
     "The answer is kept until a box comes up. A box with no answer kept asks at a terminal, and "
     "gets No in a script.",
     Shows, answer},
    {"quit", "quit", "closes every window and ends the workbench", "", Shows, quit},
};

} // namespace

std::span<const Command> sessionCommands() { return COMMANDS; }

} // namespace workbench_app
