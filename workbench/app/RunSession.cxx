#include "RunSession.hxx"

#include "Arguments.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "Session.hxx"
#include "UrlHandlerReport.hxx"
#include "WindowPicture.hxx"

#include <services/HostInputLoop.hxx>

#include <vost/LiveObjects.hxx>

namespace workbench_app {

namespace {

std::string controlCharacterMessage(char c, std::size_t nAt) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return std::string("column ") + std::to_string(nAt + 1) + " holds the control character 0x" +
           HEX[byte >> 4] + HEX[byte & 0xF] + ", which no command takes";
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
        drawCurrentWindow();
        for (int nLine = 1; !m_rSession.quitRequested(); ++nLine) {
            const std::optional<std::string> line = m_rSource.nextLine();
            if (!line)
                break;
            runLine(*line, nLine);
        }
        // Handlers left running that ended meanwhile.
        m_nFailures += m_aUrls.report(std::chrono::milliseconds(0), out());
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
        if (const std::size_t nAt = controlCharacterAt(line); nAt != std::string::npos)
            return fail(lineWhere + controlCharacterMessage(line[nAt], nAt));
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
        out() << "error: " << message << "\n";
        ++m_nFailures;
    }

    void drawCurrentWindow() {
        if (m_rSession.hasWindow())
            drawWindow(m_rSession.currentWindow(), out());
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

int runSession(const SessionOptions& options, LineSource& commands, std::ostream& out) {
    std::size_t nFailures = 0;
    const std::int64_t nObjectsBefore = vost::getLiveObjectCount();
    {
        Session session(options, out);
        nFailures = session.startupFailures() + SessionRunner(session, commands).run();
    }
    out << "The workbench has closed every window and ended.\n";
    // What is left once the add-on is unloaded, for a script to compare.
    if (!commands.isInteractive())
        out << "Live objects: " << vost::getLiveObjectCount()
            << " (before the host started: " << nObjectsBefore << ")\n";
    return nFailures ? 1 : 0;
}

int runSession(const SessionOptions& options, std::istream& commands, std::ostream& out) {
    ScriptLines lines(commands);
    return runSession(options, lines, out);
}

} // namespace workbench_app
