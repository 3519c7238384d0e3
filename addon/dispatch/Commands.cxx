// SPDX-License-Identifier: Apache-2.0
#include "Commands.hxx"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace vost;

// Translates between Command values, their paths and full URLs, with the COMMANDS table as the
// single source. Incoming URLs are matched by protocol and then by path, and anything unknown
// gives an empty optional; the outgoing direction starts from a Command and relies on its row
// being there.
const CommandEntry& commandEntry(Command eCommand) {
    const auto it = std::find_if(COMMANDS.begin(), COMMANDS.end(),
                                 [&](const CommandEntry& r) { return r.eCommand == eCommand; });
    // Every enumerator has its row; a missing one is a fault of this file, not of the host.
    if (it == COMMANDS.end())
        std::abort();
    return *it;
}

std::optional<Command> commandOfPath(const OUString& aPath) {
    for (const CommandEntry& rEntry : COMMANDS)
        if (aPath.equalsAscii(rEntry.aPath))
            return rEntry.eCommand;
    return std::nullopt;
}

std::optional<Command> commandOf(const URL& aURL) {
    if (!aURL.Protocol.equalsAscii(SEARCH_PROTOCOL))
        return std::nullopt;
    return commandOfPath(aURL.Path);
}

OUString commandPath(Command eCommand) {
    // A string_view promises no terminating zero, so the path is copied into a string before it is
    // passed as a C string.
    return OUString::createFromAscii(std::string(commandEntry(eCommand).aPath).c_str());
}

OUString commandUrl(Command eCommand) {
    const std::string aUrl =
        std::string(SEARCH_PROTOCOL) + std::string(commandEntry(eCommand).aPath);
    return OUString::createFromAscii(aUrl.c_str());
}

URL commandRecord(const OUString& aPath) {
    URL aURL;
    aURL.Protocol = SEARCH_PROTOCOL;
    aURL.Path = aPath;
    // The protocol already ends in its colon, so plain joining is enough: "SearchText" gives
    // "vnd.qir.search:SearchText".
    aURL.Complete = aURL.Protocol + aPath;
    aURL.Main = aURL.Complete;
    return aURL;
}
