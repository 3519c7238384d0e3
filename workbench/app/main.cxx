// SPDX-License-Identifier: Apache-2.0
// trevik-workbench: a person's way to try the add-on in the stand-in host, at a terminal or
// from a script. Everything but reading the program's arguments is in workbench_app.
#include "CommandLine.hxx"
#include "InstalledSessionOptions.hxx"
#include "RunSession.hxx"
#include "TerminalLines.hxx"
#include "TerminalWidth.hxx"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

/// The files installed with the program, found from where it is: the same rule in the build
/// tree's staging prefix as in an installed tree. Without its own path it finds none of them.
workbench_session::SessionOptions installedDefaults() {
    try {
        workbench_session::SessionOptions options =
            workbench_session::sessionOptionsFor(workbench::InstallLayout::ofRunningProgram(), {});
        options.checkLeaksBeforeUnloading = true;
        options.columns = workbench_app::terminalColumns();
        return options;
    } catch (const workbench::InstallLayoutError& error) {
        std::cerr << "trevik-workbench: " << error.what() << "\n";
        std::exit(2);
    }
}

/// Why `file` cannot be read as a script; none when it can. A folder opens as a stream that
/// reads nothing, and would run as an empty script.
std::optional<std::string> scriptProblem(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return "there is no such file";
    if (std::filesystem::is_directory(status))
        return "it is a folder, not a file";
    return std::nullopt;
}

int runScript(const workbench_app::ProgramRequest& request) {
    workbench_app::ScriptLines standardInput(std::cin);
    if (request.scriptFile.empty())
        return workbench_app::runSession(request.options, standardInput, std::cout, std::cerr);
    const std::optional<std::string> problem = scriptProblem(request.scriptFile);
    // Close-on-exec, so that nothing the host starts shares it or its read position.
    const int nScript = problem ? -1 : ::open(request.scriptFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (nScript < 0) {
        std::cerr << "trevik-workbench: cannot read the script " << request.scriptFile << ": "
                  << problem.value_or(std::strerror(errno)) << "\n";
        return 2;
    }
    __gnu_cxx::stdio_filebuf<char> scriptBuffer(nScript, std::ios::in);
    std::istream script(&scriptBuffer);
    workbench_app::ScriptLines lines(script);
    return workbench_app::runSession(request.options, lines, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    workbench_app::ProgramRequest request =
        workbench_app::parseCommandLine(argc, argv, installedDefaults());
    switch (request.action) {
    case workbench_app::ProgramRequest::Action::Refuse:
        std::cerr << "trevik-workbench: " << request.problem << "\n"
                  << "Try trevik-workbench --help.\n";
        return 2;
    case workbench_app::ProgramRequest::Action::Help:
        std::cout << workbench_app::usageText("trevik-workbench");
        return 0;
    case workbench_app::ProgramRequest::Action::Version:
        std::cout << "trevik-workbench " << TREVIK_VERSION << "\n";
        return 0;
    case workbench_app::ProgramRequest::Action::Run:
        break;
    }
    // Shown at once, so that it keeps its order with what goes to standard error.
    std::cout << std::unitbuf;
    const bool bAtTerminal = request.scriptFile.empty() && isatty(STDIN_FILENO);
    request.options.scripted = !bAtTerminal;
    if (!bAtTerminal)
        return runScript(request);
    workbench_app::TerminalLines terminal;
    return workbench_app::runSession(request.options, terminal, std::cout, std::cerr);
}
