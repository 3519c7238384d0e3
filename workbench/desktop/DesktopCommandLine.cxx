// SPDX-License-Identifier: Apache-2.0
#include "DesktopCommandLine.hxx"

#include <ProfileFolder.hxx>

#include <string_view>

namespace workbench_desktop {

namespace {

// Turns the arguments into a DesktopRequest in one pass from left to right. parseDesktopArguments
// starts from the defaults, asks valueOf which string an option fills, and applies the add-on and
// profile after the loop. The first problem ends the pass through refuse; --help and --version end
// it too.
DesktopRequest refuse(std::string problem) {
    DesktopRequest request;
    request.action = DesktopRequest::Action::Refuse;
    request.problem = std::move(problem);
    return request;
}

/// Where an option's value goes; null for an option without one.
std::string* valueOf(std::string_view option, workbench_session::SessionOptions& options,
                     std::string& profile, std::string& addon) {
    // These two fill strings of the caller, which copies them into the options after the loop;
    // --url-handler writes into the options directly.
    if (option == "--profile")
        return &profile;
    if (option == "--addon")
        return &addon;
    if (option == "--url-handler")
        return &options.urlHandler;
    return nullptr;
}

} // namespace

DesktopRequest parseDesktopArguments(const std::vector<std::string>& arguments,
                                     const workbench_session::SessionOptions& defaults) {
    DesktopRequest request;
    request.options = defaults;
    std::string profile;
    std::string addon;
    bool bFilesOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // An empty argument, a lone "-" and whatever follows "--" count as files. The test for
        // empty must precede front(), which needs at least one character.
        if (bFilesOnly || argument.empty() || argument.front() != '-' || argument == "-") {
            request.options.files.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            bFilesOnly = true;
            continue;
        }
        // Returns at once, so later arguments go unchecked: `--help --bad` shows the help, but
        // `--bad --help` is refused.
        if (argument == "--help" || argument == "-h")
            return DesktopRequest{DesktopRequest::Action::Help, request.options, {}};
        if (argument == "--version")
            return DesktopRequest{DesktopRequest::Action::Version, request.options, {}};
        std::string value;
        bool bHasValue = false;
        // Splits at the first '=' only: "--url-handler=a=b" becomes the option "--url-handler"
        // with the value "a=b".
        if (const std::size_t nEquals = argument.find('='); nEquals != std::string::npos) {
            value = argument.substr(nEquals + 1);
            argument.resize(nEquals);
            bHasValue = true;
        }
        std::string* pValue = valueOf(argument, request.options, profile, addon);
        if (!pValue)
            return refuse("unknown option " + argument);
        if (!bHasValue) {
            // Keeps the read below within the arguments. The next argument is taken whatever it
            // looks like, so `--profile --help` names a folder "--help".
            if (i + 1 == arguments.size())
                return refuse(argument + " needs a value");
            value = arguments[++i];
        }
        // Refuses `--profile=` too, so an empty string after the loop can only mean that the
        // option was not given. A repeated option overwrites the earlier value.
        if (value.empty())
            return refuse(argument + " needs a value");
        *pValue = value;
    }
    if (!addon.empty())
        request.options.addonLibrary = addon;
    if (!profile.empty())
        request.options.profileDir = profile;
    // The default folder is looked up only when neither the option nor the defaults gave one, so
    // --profile works even where no home folder can be found.
    if (request.options.profileDir.empty()) {
        const auto folder = workbench_session::defaultProfileDir();
        if (!folder)
            return refuse("cannot tell where your settings live: neither XDG_CONFIG_HOME nor "
                          "HOME names an absolute folder; give one with --profile DIR");
        request.options.profileDir = *folder;
    }
    return request;
}

std::string desktopUsageText() {
    return "Usage: trevik-desktop [OPTION]... [FILE]...\n"
           "Opens the text FILEs (or the default document) in windows of the stand-in host,\n"
           "with the search add-on's toolbar.\n"
           "\n"
           "  --profile DIR        where your settings live (default: the terminal\n"
           "                       workbench's, under $XDG_CONFIG_HOME or ~/.config)\n"
           "  --addon LIBRARY      the add-on's library to load instead of the installed one\n"
           "  --url-handler PROG   the program started with each URL (default: xdg-open)\n"
           "  --help               shows this text\n"
           "  --version            shows the version\n";
}

} // namespace workbench_desktop
