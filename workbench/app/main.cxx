// trevik-workbench: a person's way to try the add-on in the stand-in host, at a terminal or
// from a script. Everything but reading the program's arguments is in workbench_app.
#include "CommandLine.hxx"
#include "RunSession.hxx"
#include "TerminalLines.hxx"

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

workbench_app::SessionOptions installedDefaults() {
    workbench_app::SessionOptions options;
    const std::filesystem::path source(TREVIK_SOURCE_DIR);
    options.defaultDocument = source / "workbench" / "data" / "documents" / "welcome.txt";
    options.programDir = source / "workbench" / "data" / "program";
    options.hostConfigDir = source / "workbench" / "data" / "config";
    options.addonLibrary = TREVIK_ADDON_LIBRARY;
    options.addonDataDir = source / "addon" / "data";
    options.profileDir = workbench_app::defaultProfileDir();
    options.checkLeaksBeforeUnloading = true;
    return options;
}

int runScript(const workbench_app::ProgramRequest& request) {
    if (request.scriptFile.empty())
        return workbench_app::runSession(request.options, std::cin, std::cout);
    // Close-on-exec, so that nothing the host starts shares it or its read position.
    const int nScript = ::open(request.scriptFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (nScript < 0) {
        std::cerr << "trevik-workbench: cannot read the script " << request.scriptFile << "\n";
        return 2;
    }
    __gnu_cxx::stdio_filebuf<char> scriptBuffer(nScript, std::ios::in);
    std::istream script(&scriptBuffer);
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
    // Shown at once, so that it keeps its order with what goes to standard error.
    std::cout << std::unitbuf;
    const bool bAtTerminal = request.scriptFile.empty() && isatty(STDIN_FILENO);
    request.options.scripted = !bAtTerminal;
    if (!bAtTerminal)
        return runScript(request);
    workbench_app::TerminalLines terminal;
    return workbench_app::runSession(request.options, terminal, std::cout);
}
