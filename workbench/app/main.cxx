// trevik-workbench: a person's way to try the add-on in the stand-in host, at a terminal or
// from a script. Everything but reading the program's arguments is in workbench_app.
#include "CommandLine.hxx"
#include "InstalledSessionOptions.hxx"
#include "RunSession.hxx"
#include "TerminalLines.hxx"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

/// The files installed with the program, found from where it is: the same rule in the build
/// tree's staging prefix as in an installed tree. Without its own path it finds none of them.
workbench_app::SessionOptions installedDefaults() {
    try {
        workbench_app::SessionOptions options = workbench_app::sessionOptionsFor(
            workbench::InstallLayout::ofRunningProgram(), workbench_app::defaultProfileDir());
        options.checkLeaksBeforeUnloading = true;
        return options;
    } catch (const workbench::InstallLayoutError& error) {
        std::cerr << "trevik-workbench: " << error.what() << "\n";
        std::exit(2);
    }
}

int runScript(const workbench_app::ProgramRequest& request) {
    if (request.scriptFile.empty())
        return workbench_app::runSession(request.options, std::cin, std::cout);
    std::ifstream script(request.scriptFile);
    if (!script) {
        std::cerr << "trevik-workbench: cannot read the script " << request.scriptFile << "\n";
        return 2;
    }
    return workbench_app::runSession(request.options, script, std::cout);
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
    // A handler the host starts writes to the same output: what is ours comes first.
    std::cout << std::unitbuf;
    const bool bAtTerminal = request.scriptFile.empty() && isatty(STDIN_FILENO);
    request.options.scripted = !bAtTerminal;
    if (!bAtTerminal)
        return runScript(request);
    workbench_app::TerminalLines terminal;
    return workbench_app::runSession(request.options, terminal, std::cout);
}
