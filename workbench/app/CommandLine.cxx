#include "CommandLine.hxx"

#include <cstdlib>
#include <getopt.h>

namespace workbench_app {

namespace {

enum Option { PROFILE = 1000, SCRIPT, URL_HANDLER, ADDON, VERSION, HELP, VIEW_LINES, QUIET };

const option LONG_OPTIONS[] = {
    {"profile", required_argument, nullptr, PROFILE},
    {"script", required_argument, nullptr, SCRIPT},
    {"url-handler", required_argument, nullptr, URL_HANDLER},
    {"addon", required_argument, nullptr, ADDON},
    {"version", no_argument, nullptr, VERSION},
    {"help", no_argument, nullptr, HELP},
    {"view-lines", required_argument, nullptr, VIEW_LINES},
    {"quiet", no_argument, nullptr, QUIET},
    {nullptr, 0, nullptr, 0},
};

ProgramRequest refuse(std::string problem) {
    ProgramRequest request;
    request.action = ProgramRequest::Action::Refuse;
    request.problem = std::move(problem);
    return request;
}

/// More would not fit any terminal; the whole document is what `view` is for.
constexpr unsigned long MOST_VIEW_LINES = 10000;

/// Takes the number of --view-lines; false, with the problem in `request`, for anything else.
bool takeViewLines(const char* pValue, ProgramRequest& request) {
    const std::string value = pValue;
    const bool bDigits = !value.empty() && value.size() <= 5 &&
                         value.find_first_not_of("0123456789") == std::string::npos;
    const unsigned long nLines = bDigits ? std::stoul(value) : 0;
    if (nLines == 0 || nLines > MOST_VIEW_LINES) {
        request.problem =
            "--view-lines needs a number of lines from 1 to 10000, got \"" + value + "\"";
        return false;
    }
    request.options.viewLines = nLines;
    return true;
}

/// Takes one option into `request`; false for one getopt refused.
bool takeOption(int nOption, ProgramRequest& request) {
    switch (nOption) {
    case PROFILE:
        request.options.profileDir = optarg;
        return true;
    case SCRIPT:
        request.scriptFile = optarg;
        return true;
    case URL_HANDLER:
        request.options.urlHandler = optarg;
        return true;
    case ADDON:
        request.options.addonLibrary = optarg;
        return true;
    case VERSION:
        request.action = ProgramRequest::Action::Version;
        return true;
    case HELP:
        request.action = ProgramRequest::Action::Help;
        return true;
    case VIEW_LINES:
        return takeViewLines(optarg, request);
    case QUIET:
        request.options.quiet = true;
        return true;
    default:
        return false;
    }
}

} // namespace

std::filesystem::path defaultProfileDir() {
    const char* pConfig = std::getenv("XDG_CONFIG_HOME");
    if (pConfig && *pConfig)
        return std::filesystem::path(pConfig) / "trevik-workbench";
    const char* pHome = std::getenv("HOME");
    return std::filesystem::path(pHome && *pHome ? pHome : ".") / ".config" / "trevik-workbench";
}

ProgramRequest parseCommandLine(int argc, char** argv, const SessionOptions& defaults) {
    ProgramRequest request;
    request.options = defaults;
    opterr = 0;
    optind = 1;
    for (int nOption; (nOption = getopt_long(argc, argv, "", LONG_OPTIONS, nullptr)) != -1;)
        if (!takeOption(nOption, request))
            return refuse(!request.problem.empty()
                              ? request.problem
                              : std::string("unknown option or missing value: ") +
                                    argv[optind - 1]);
    for (int i = optind; i < argc; ++i)
        request.options.files.emplace_back(argv[i]);
    if (request.options.urlHandler.empty())
        return refuse("--url-handler needs a program");
    return request;
}

std::string usageText(const char* pProgram) {
    return std::string("Usage: ") + pProgram + " [OPTION]... [FILE]...\n" +
           R"(Tries the trevik search add-on in a stand-in office host: opens the text FILEs
(default: a welcome document) in windows with the add-on's search toolbar, then
reads commands, from a terminal (with line editing and Tab completion) or from a
script.

  --profile DIR        where your settings live (default:
                       $XDG_CONFIG_HOME/trevik-workbench or
                       ~/.config/trevik-workbench)
  --script FILE        read the commands from FILE, one a line (# starts a
                       comment)
  --url-handler PROG   start PROG with each URL instead of xdg-open (no shell)
  --addon LIBRARY      load the add-on from LIBRARY instead of the one built
                       with this program
  --view-lines N       draw N lines of a document around its cursor or selection
                       after each command (default 15; `view` draws all of it)
  --quiet              draw no windows: show only refusals, messages and URLs
  --version            print the version and exit
  --help               print this help and exit

Lines are as wide as the terminal, or COLUMNS, or 80. Type `help` in the
workbench for its commands. A script's exit status is 1 when any line failed.
)";
}

} // namespace workbench_app
