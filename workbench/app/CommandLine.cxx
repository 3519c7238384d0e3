// SPDX-License-Identifier: Apache-2.0
#include "CommandLine.hxx"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <getopt.h>
#include <optional>
#include <string_view>

namespace workbench_app {

namespace {

enum Option {
    PROFILE = 1000,
    SCRIPT,
    URL_HANDLER,
    HANDLER_TIMEOUT,
    ADDON,
    VERBOSE,
    VERSION,
    VIEW_LINES,
    QUIET,
    HELP = 'h'
};

/// Short options; the leading colon makes getopt tell a missing value (':') from an unknown
/// option ('?').
constexpr char SHORT_OPTIONS[] = ":h";

const option LONG_OPTIONS[] = {
    {"profile", required_argument, nullptr, PROFILE},
    {"script", required_argument, nullptr, SCRIPT},
    {"url-handler", required_argument, nullptr, URL_HANDLER},
    {"handler-timeout", required_argument, nullptr, HANDLER_TIMEOUT},
    {"addon", required_argument, nullptr, ADDON},
    {"verbose", no_argument, nullptr, VERBOSE},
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

/// The longest wait for a URL handler that --handler-timeout takes: a day.
constexpr double HANDLER_TIMEOUT_LIMIT_SECONDS = 86400;

/// --handler-timeout's value, seconds with a fraction if need be ("10", "0.5"); none when it is
/// not such a number within 0 and a day.
std::optional<std::chrono::milliseconds> handlerTimeoutOf(std::string_view text) {
    double seconds = -1;
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || pEnd != text.data() + text.size() || !(seconds >= 0) ||
        seconds > HANDLER_TIMEOUT_LIMIT_SECONDS)
        return std::nullopt;
    return std::chrono::milliseconds(std::llround(seconds * 1000));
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
    case HANDLER_TIMEOUT:
        if (const auto timeout = handlerTimeoutOf(optarg))
            request.options.handlerTimeout = *timeout;
        else
            request.problem = std::string("--handler-timeout needs a number of seconds from 0 to "
                                          "86400, such as 10 or 0.5; got '") +
                              optarg + "'";
        return true;
    case ADDON:
        request.options.addonLibrary = optarg;
        return true;
    case VERBOSE:
        request.options.verbose = true;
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

/// Why getopt stopped at the argument before `optind`.
std::string optionProblem(int nOption, char** argv) {
    const std::string argument = argv[optind - 1];
    if (nOption == ':')
        return "missing value: " + argument + " needs one";
    // An unknown letter may stand among others ("-hx"): getopt names it.
    if (optopt > ' ' && optopt < 0x7F)
        return std::string("unknown option: -") + static_cast<char>(optopt);
    return "unknown option: " + argument;
}

/// An empty value would make the host look for a file named "" (or the current folder).
std::optional<std::string> emptyValueProblem(const ProgramRequest& request) {
    if (request.options.urlHandler.empty())
        return "--url-handler needs a program";
    if (request.options.addonLibrary.empty())
        return "--addon needs a library";
    if (request.scriptGiven && request.scriptFile.empty())
        return "--script needs a file";
    if (request.options.profileDir.empty())
        return "--profile needs a folder";
    return std::nullopt;
}

/// The default profile, unless one was given or came with the defaults; a refusal when there
/// is none to take.
std::optional<std::string> takeDefaultProfile(ProgramRequest& request, bool bProfileGiven) {
    if (bProfileGiven || !request.options.profileDir.empty())
        return std::nullopt;
    const std::optional<std::filesystem::path> profile = workbench_session::defaultProfileDir();
    if (!profile)
        return "cannot tell where your settings live: neither XDG_CONFIG_HOME nor HOME names an "
               "absolute folder; give one with --profile DIR";
    request.options.profileDir = *profile;
    return std::nullopt;
}

} // namespace

ProgramRequest parseCommandLine(int argc, char** argv,
                                const workbench_session::SessionOptions& defaults) {
    ProgramRequest request;
    request.options = defaults;
    opterr = 0;
    // 0, not 1: glibc then forgets where it stood in a cluster of short options, so the
    // arguments are read afresh on every call.
    optind = 0;
    bool bProfileGiven = false;
    for (int nOption;
         (nOption = getopt_long(argc, argv, SHORT_OPTIONS, LONG_OPTIONS, nullptr)) != -1;) {
        bProfileGiven = bProfileGiven || nOption == PROFILE;
        request.scriptGiven = request.scriptGiven || nOption == SCRIPT;
        if (!takeOption(nOption, request))
            return refuse(!request.problem.empty() ? request.problem
                                                   : optionProblem(nOption, argv));
    }
    for (int i = optind; i < argc; ++i)
        request.options.files.emplace_back(argv[i]);
    if (!request.problem.empty())
        return refuse(request.problem);
    if (request.action != ProgramRequest::Action::Run)
        return request;
    if (const auto problem = takeDefaultProfile(request, bProfileGiven))
        return refuse(*problem);
    if (const auto problem = emptyValueProblem(request))
        return refuse(*problem);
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
  --handler-timeout SECONDS
                       how long a command waits for the URL handler to end and
                       show what it wrote (default 10); one still going then is
                       left running
  --addon LIBRARY      load the add-on from LIBRARY instead of the one built
                       with this program
  --verbose            at the end, tell how many objects are still alive
  --view-lines N       draw N lines of a document around its cursor or selection
                       after each command (default 15; `view` draws all of it)
  --quiet              draw no windows: show only refusals, messages and URLs
  --version            print the version and exit
  -h, --help           print this help and exit

Lines are as wide as the terminal, or COLUMNS, or 80. Type `help` in the
workbench for its commands. Exit status: 0 when all went well, 1 when a line
was refused or failed, a URL handler failed, was not found or did not end in
time (or a file or the add-on could not be opened), 2 when the command line was
refused.
)";
}

} // namespace workbench_app
