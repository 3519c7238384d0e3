// SPDX-License-Identifier: Apache-2.0
// What a person asks of the host itself: its toolbars, its language, its journal.
#include "Arguments.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "Session.hxx"
#include "VisibleText.hxx"
#include "WindowToolbars.hxx"

#include <services/configuration/UserSettings.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/uiconfig/ModuleUIConfigurations.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <vost/LiveObjects.hxx>

#include <cctype>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

/// How many journal entries `journal` shows when not told.
constexpr std::size_t DEFAULT_JOURNAL_LINES = 20;

// Shared by `hide` and `show`, which differ only in the flag. The words are used just to limit the
// count; the toolbar is chosen from the rest of the line, which may be empty.
void setToolbarVisible(Session& session, const Invocation& invocation, bool bVisible) {
    if (invocation.words.size() > 1)
        throw UsageError("takes \"main\" at most");
    const WorkbenchWindow& window = session.currentWindow();
    const Reference<wb::LayoutManager>& xLayout = ownLayoutManager(window.frame);
    const OUString url = resourceUrlOf(window, toolbarNamed(invocation.rest));
    // Checked before the change, so that a window without a layout manager or without this toolbar
    // gives an error instead of a command that seems to have worked.
    if (!xLayout.is() || !xLayout->shownToolbar(url).toolbar.is())
        throw CommandError("this window has no such toolbar");
    xLayout->setVisibleAsUser(url, bVisible);
}

void hide(Session& session, const Invocation& invocation) {
    setToolbarVisible(session, invocation, false);
}

void show(Session& session, const Invocation& invocation) {
    setToolbarVisible(session, invocation, true);
}

void reset(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    const WorkbenchWindow& window = session.currentWindow();
    const auto& context = session.host().context;
    const OUString module = OUString::fromUtf8(window.module);
    // The configuration is looked up by the window's module, not by the window, so the reset
    // reaches beyond the current window.
    workbench::ModuleUIConfigurations::of(*context)
        .managerOf(context, module)
        ->resetToolbar(resourceUrlOf(window, WhichToolbar::Main));
}

// The separator goes before each word once there is text: "de" and "en-US" become "de, en-US", and
// an empty list gives an empty string.
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

/// The language among the host's that `tag` names, compared ignoring case as language tags
/// are; CommandError listing the host's languages for any other.
std::string knownLanguage(wb::HostContext& host, const std::string& tag) {
    const std::vector<std::string> known = wb::installedLanguages(host);
    // std::tolower takes only values of unsigned char (or EOF). Without the cast, a byte above
    // 0x7F in what was typed would be negative where char is signed, which is undefined behaviour.
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Returns the host's own spelling and not the typed one, so "EN-us" is stored and compared
    // below as "en-US".
    for (const std::string& language : known)
        if (lower(language) == lower(tag))
            return language;
    throw CommandError("the host has no texts in \"" + tag + "\"; its languages: " + joined(known));
}

// Two languages can be in play: the one this run uses and the one stored for the next start. The
// second is mentioned only when it differs, as after `locale` has chosen another one in this run.
void showLocale(Session& session) {
    wb::HostContext& host = *session.host().context;
    const std::string running = wb::runningLanguage(host);
    const std::string stored = wb::storedLocale(host);
    session.out() << "The host's language is " << running;
    if (stored != running)
        session.out() << "; " << stored << " from the next start";
    session.out() << " (its languages: " << joined(wb::installedLanguages(host)) << ").\n";
}

void locale(Session& session, const Invocation& invocation) {
    if (invocation.words.size() > 1)
        throw UsageError("takes one language tag at most, such as de or en-US");
    if (invocation.words.empty())
        return showLocale(session);
    wb::HostContext& host = *session.host().context;
    // Raises for an unknown tag before anything is stored, so a mistyped one leaves the earlier
    // choice in place.
    const std::string language = knownLanguage(host, invocation.words.front());
    wb::setUserLocale(host, language);
    const std::string running = wb::runningLanguage(host);
    // The choice is stored even when it equals the running language, which takes back an earlier
    // one: running in de with en-US stored, `locale de` stores de, and the next start stays in de.
    if (language == running)
        session.out() << "The host's language stays " << running << ".\n";
    else
        session.out() << "Stored: the host's language is " << language
                      << " from the next start of the workbench; until then it stays " << running
                      << ".\n";
}

void journal(Session& session, const Invocation& invocation) {
    std::size_t nLines = DEFAULT_JOURNAL_LINES;
    std::string filter;
    // Numbers count as the limit only until the first word of text; after that they belong to the
    // text. "5 open 3" shows the last 5 entries holding "open 3", while "open 5" keeps the default
    // of 20 and looks for "open 5". Of two leading numbers the second holds.
    for (const std::string& word : invocation.words)
        if (isNumber(word) && filter.empty())
            nLines = positiveNumber(word, "the number of entries");
        else
            filter += (filter.empty() ? "" : " ") + word;
    std::vector<wb::Journal::Entry> shown;
    // An empty filter is found at position 0 of any string, so without one every entry is kept.
    // The search heeds case, and since operation and detail are joined by a blank, a text may run
    // from one into the other.
    for (const wb::Journal::Entry& entry : session.host().context->journal.entries())
        if ((entry.operation + " " + entry.detail).find(filter) != std::string::npos)
            shown.push_back(entry);
    // Compared before subtracting, as the sizes are unsigned. With 50 matches and a limit of 20,
    // printing starts at index 30 and the heading says "20 of 50"; with 12 matches it starts at 0
    // and says "12 of 12".
    const std::size_t nFirst = shown.size() > nLines ? shown.size() - nLines : 0;
    session.out() << "Journal: " << shown.size() - nFirst << " of " << shown.size()
                  << (filter.empty() ? " entries" : " entries holding \"" + filter + "\"") << "\n";
    // Oldest of the chosen entries first, in the journal's order. Both parts go through
    // visibleText, since they may hold text that is not fit to print as it stands.
    for (std::size_t i = nFirst; i < shown.size(); ++i)
        session.out() << "  " << visibleText(shown[i].operation)
                      << (shown[i].detail.empty() ? "" : " ") << visibleText(shown[i].detail)
                      << "\n";
}

void objects(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    session.out() << "Live objects: " << vost::getLiveObjectCount() << "\n";
}

using enum Command::Effect;

// Each row ties a name to its usage, its help texts, its effect and the function that runs it. An
// empty string stands where a command has no further help.
constexpr Command COMMANDS[] = {
    {"hide", "hide [main]", "hides the search toolbar (or the main toolbar), as the View menu does",
     "", Acts, hide},
    {"show", "show [main]", "shows the search toolbar (or the main toolbar) again", "", Acts, show},
    {"reset", "reset", "resets the main toolbar of this kind of window to its stored configuration",
     "The host rebuilds it in every window of the module; the add-on puts its toggle button back.",
     Acts, reset},
    {"locale", "locale [TAG]", "shows the host's language, or chooses it for the next start",
     "The choice is kept in the profile and holds from the next start, as a suite's language "
     "setting does; this run keeps its language. Tags compare ignoring case (de, en-US).",
     Shows, locale},
    {"journal", "journal [N] [TEXT]",
     "shows the last N (20) calls into the host, or those holding TEXT", "", Shows, journal},
    {"objects", "objects", "shows how many host and add-on objects are alive", "", Shows, objects},
};

} // namespace

// The span refers to the table without copying it, which holds because the table lives as long as
// the program.
std::span<const Command> hostCommands() { return COMMANDS; }

} // namespace workbench_app
