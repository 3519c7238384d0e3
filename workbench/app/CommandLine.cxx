#include "CommandLine.hxx"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <getopt.h>
#include <optional>
#include <string_view>

namespace workbench_app {

namespace {

enum Option { PROFILE = 1000, SCRIPT, URL_HANDLER, HANDLER_TIMEOUT, ADDON, VERSION, HELP };

const option LONG_OPTIONS[] = {
    {"profile", required_argument, nullptr, PROFILE},
    {"script", required_argument, nullptr, SCRIPT},
    {"url-handler", required_argument, nullptr, URL_HANDLER},
    {"handler-timeout", required_argument, nullptr, HANDLER_TIMEOUT},
    {"addon", required_argument, nullptr, ADDON},
    {"version", no_argument, nullptr, VERSION},
    {"help", no_argument, nullptr, HELP},
    {nullptr, 0, nullptr, 0},
};

ProgramRequest refuse(std::string problem) {
    ProgramRequest request;
    request.action = ProgramRequest::Action::Refuse;
    request.problem = std::move(problem);
    return request;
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
    case VERSION:
        request.action = ProgramRequest::Action::Version;
        return true;
    case HELP:
        request.action = ProgramRequest::Action::Help;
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
            return refuse(std::string("unknown option or missing value: ") + argv[optind - 1]);
    for (int i = optind; i < argc; ++i)
        request.options.files.emplace_back(argv[i]);
    if (!request.problem.empty())
        return refuse(request.problem);
    if (request.options.urlHandler.empty())
        return refuse("--url-handler needs a program");
    return request;
}

std::string usageText(const char* pProgram) {
    return std::string("Usage: ") + pProgram + " [OPTION]... [FILE]...\n" +
           R"(Tries the trevik search add-on in a stand-in office host: opens the text FILEs
(default: a welcome document) in windows with the add-on's search toolbar, then reads
commands, from a terminal (with line editing and Tab completion) or from a script.

  --profile DIR        where your settings live (default: $XDG_CONFIG_HOME/trevik-workbench
                       or ~/.config/trevik-workbench)
  --script FILE        read the commands from FILE, one a line; # starts a comment
  --url-handler PROG   start PROG with each URL instead of xdg-open (no shell involved)
  --handler-timeout SECONDS
                       how long a command waits for the URL handler to end and show what it
                       wrote (default 10); one still going then is left running
  --addon LIBRARY      load the add-on from LIBRARY instead of the one built with this program
  --version            print the version and exit
  --help               print this help and exit

Type `help` in the workbench for its commands. A script's exit status is 1 when any line
failed or any URL handler failed, was not found or did not end in time.
)";
}

} // namespace workbench_app
