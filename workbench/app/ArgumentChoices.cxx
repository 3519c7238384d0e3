// SPDX-License-Identifier: Apache-2.0
#include "ArgumentChoices.hxx"

#include "Command.hxx"
#include "DocumentKinds.hxx"
#include "Session.hxx"
#include "WindowToolbars.hxx"

#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>

#include <algorithm>

namespace workbench_app {

namespace {

// Works out what Tab may offer after a command's name and cuts the matching offers down to the
// text to insert. argumentChoices picks the source by command: a fixed word, the document kinds,
// the command list, or the entries a control in the current window holds at that moment; a command
// it does not list gets empty choices. completeArgument then filters such a list by what has been
// typed.
std::vector<std::string> utf8Of(const std::vector<vost::OUString>& labels) {
    std::vector<std::string> texts;
    for (const vost::OUString& label : labels)
        texts.push_back(label.toUtf8());
    return texts;
}

/// The entries of the current window's search toolbar control of `pCommand`; none when the
/// window shows no such control.
template <class Control>
std::vector<std::string> entriesOf(Session& session, const char* pCommand) {
    if (!session.hasWindow())
        return {};
    // A CommandError from looking up the toolbar or the control ends here as an empty list; other
    // exceptions pass on to the caller.
    try {
        const vost::Reference<workbench::Toolbar> xToolbar =
            shownToolbar(session.currentWindow(), WhichToolbar::Search);
        return utf8Of(controlOn<Control>(*xToolbar.get(), pCommand, "control").entries());
    } catch (const CommandError&) {
        return {};
    }
}

} // namespace

ArgumentChoices argumentChoices(Session& session, std::string_view command) {
    ArgumentChoices choices;
    if (command == "load")
        choices.fileName = true;
    else if (command == "open")
        for (const workbench_session::DocumentKind& kind : workbench_session::documentKinds())
            choices.arguments.emplace_back(kind.name);
    else if (command == "help")
        for (const Command& each : allCommands())
            choices.arguments.emplace_back(each.name);
    else if (command == "toggle" || command == "hide" || command == "show")
        choices.arguments = {"main"};
    else if (command == "choose")
        choices.arguments = entriesOf<workbench::SearchButton>(session, SEARCH_BUTTON_COMMAND);
    else if (command == "recall")
        choices.arguments = entriesOf<workbench::SearchBox>(session, SEARCH_BOX_COMMAND);
    return choices;
}

std::vector<std::string> completeArgument(const std::vector<std::string>& arguments,
                                          std::string_view typed, std::size_t nWordStart) {
    std::vector<std::string> completions;
    // substr throws when its start lies past the end. After this cap the start is at most
    // typed.size(), and a match is at least that long.
    nWordStart = std::min(nWordStart, typed.size());
    // With "Search the W" typed and nWordStart 11, "Search the Web" gives "Web". The comparison
    // minds case, and empty typed text matches every argument.
    for (const std::string& argument : arguments)
        if (argument.starts_with(typed))
            completions.push_back(argument.substr(nWordStart));
    return completions;
}

} // namespace workbench_app
