// SPDX-License-Identifier: Apache-2.0
#include "RunSession.hxx"

#include "Arguments.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "Session.hxx"
#include "UrlHandlerReport.hxx"
#include "Utf8Check.hxx"
#include "VisibleText.hxx"
#include "WindowPicture.hxx"

#include <services/setup/HostInputLoop.hxx>

#include <vost/LiveObjects.hxx>

namespace workbench_app {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

std::string hexByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::string("0x") + HEX[byte >> 4] + HEX[byte & 0xF];
}

std::string controlCharacterMessage(const std::string& line, std::size_t nAt) {
    return "column " + std::to_string(characterColumn(line, nAt)) +
           " holds the control character " + hexByte(line[nAt]) + ", which no command takes";
}

/// Bytes that are no text would reach the host as U+FFFD: a search for something never typed.
std::string invalidUtf8Message(const std::string& line, std::size_t nAt) {
    return "column " + std::to_string(characterColumn(line, nAt)) +
           " is not valid UTF-8 (the byte " + hexByte(line[nAt]) + "); scripts are UTF-8 text";
}

/// Runs the lines of one session and counts those that failed.
class SessionRunner {
public:
    SessionRunner(Session& session, LineSource& source)
        : m_rSession(session), m_rSource(source), m_aUrls(*session.host().context) {}

    std::size_t run() {
        if (m_rSource.isInteractive())
            out() << "The trevik workbench: `help` lists the commands, Tab completes them, `quit` "
                     "ends.\n";
        m_rSource.offerArguments(
            [this](std::string_view command) { return argumentChoices(m_rSession, command); });
        drawCurrentWindow();
        for (int nLine = 1; !m_rSession.quitRequested(); ++nLine) {
            const std::optional<std::string> line = m_rSource.nextLine();
            if (!line)
                break;
            runLine(*line, nLine);
        }
        // Handlers left running that ended meanwhile.
        m_nFailures += m_aUrls.report(std::chrono::milliseconds(0), out());
        m_rSource.offerArguments(nullptr);
        return m_nFailures;
    }

private:
    void runLine(const std::string& rawLine, int nLine) {
        const std::string line(trimBlanks(rawLine));
        const bool bComment = line.empty() || line.front() == '#';
        if (!m_rSource.isInteractive())
            out() << (bComment ? line : std::to_string(nLine) + "> " + line) << "\n";
        if (bComment)
            return;
        const std::string lineWhere =
            m_rSource.isInteractive() ? "" : "line " + std::to_string(nLine) + ": ";
        if (const std::size_t nAt = invalidUtf8At(line); nAt != std::string::npos)
            return fail(lineWhere + invalidUtf8Message(line, nAt));
        if (const std::size_t nAt = controlCharacterAt(line); nAt != std::string::npos)
            return fail(lineWhere + controlCharacterMessage(line, nAt));
        const Invocation invocation = parseInvocation(line);
        // The person's action, as messages and the journal name it.
        const std::string action = lineWhere + invocation.name;
        const Command* pCommand = findCommand(invocation.name);
        if (!pCommand)
            return fail(action + ": " + unknownCommandMessage(invocation.name));
        runCommand(*pCommand, invocation, action);
        // Whatever the command started shows now, once the handlers it started have ended (or
        // the wait for them gave up): at a terminal before the next prompt.
        m_nFailures += m_aUrls.report(m_rSession.options().handlerTimeout, out());
        if (pCommand->effect != Command::Effect::Shows)
            drawCurrentWindow();
    }

    void runCommand(const Command& command, const Invocation& invocation,
                    const std::string& action) {
        const std::string where = action + ": ";
        try {
            // The workbench is the host: a host exception that ends a person's command, from a
            // call of its own or one a component let out, is journaled as the host's input
            // loop journals it, shown to the person, and the session goes on.
            const std::optional<std::string> hostFailure =
                workbench::failureOfPersonAction(*m_rSession.host().context, action, [&] {
                    if (command.effect == Command::Effect::Acts && m_rSession.hasWindow())
                        closeWhatIsOpen(m_rSession.currentWindow());
                    command.run(m_rSession, invocation);
                });
            if (hostFailure)
                fail(where + "the host failed: " + *hostFailure);
        } catch (const UsageError& error) {
            fail(where + error.what() + " (usage: " + std::string(command.usage) + ")");
        } catch (const CommandError& error) {
            fail(where + error.what());
        }
    }

    static void closeWhatIsOpen(WorkbenchWindow& window) {
        window.menu.reset();
        window.historyOpen = window.searchTypesOpen = false;
    }

    void fail(const std::string& message) {
        m_rSession.errors() << "error: " << visibleText(message) << "\n";
        ++m_nFailures;
    }

    void drawCurrentWindow() {
        const SessionOptions& options = m_rSession.options();
        if (options.quiet)
            return;
        if (m_rSession.hasWindow())
            drawWindow(m_rSession.currentWindow(), {options.viewLines, options.columns}, out());
        else
            out() << "No window is open.\n";
    }

    std::ostream& out() { return m_rSession.out(); }

    Session& m_rSession;
    LineSource& m_rSource;
    UrlHandlerReport m_aUrls;
    std::size_t m_nFailures = 0;
};

} // namespace

int runSession(const SessionOptions& options, LineSource& commands, std::ostream& out,
               std::ostream& errors) {
    std::size_t nFailures = 0;
    const std::int64_t nObjectsBefore = vost::getLiveObjectCount();
    {
        Session session(options, out, errors);
        const std::size_t nRefused = SessionRunner(session, commands).run();
        // A person sees each refusal as it comes and types again; a script's caller learns of
        // them only from the status.
        nFailures = session.startupFailures() + (commands.isInteractive() ? 0 : nRefused);
    }
    out << "The workbench has closed every window and ended.\n";
    // What is left once the add-on is unloaded, for whoever looks for leaks; to anyone else it
    // reads like a fault report.
    if (options.verbose)
        out << "Live objects: " << vost::getLiveObjectCount()
            << " (before the host started: " << nObjectsBefore << ")\n";
    return nFailures ? 1 : 0;
}

int runSession(const SessionOptions& options, LineSource& commands, std::ostream& out) {
    return runSession(options, commands, out, out);
}

int runSession(const SessionOptions& options, std::istream& commands, std::ostream& out) {
    ScriptLines lines(commands);
    return runSession(options, lines, out);
}

} // namespace workbench_app
