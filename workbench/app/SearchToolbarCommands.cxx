// SPDX-License-Identifier: Apache-2.0
// What a person does on the search toolbar and with the main toolbar's toggle button.
#include "Arguments.hxx"
#include "Command.hxx"
#include "EntryChoice.hxx"
#include "Session.hxx"
#include "VisibleText.hxx"
#include "WindowToolbars.hxx"

#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

/// The control of `pCommand` on the current window's search toolbar.
template <class Control>
vost::Reference<Control> searchControl(Session& session, const char* pCommand, const char* pWhat) {
    const Reference<wb::Toolbar> xToolbar =
        shownToolbar(session.currentWindow(), WhichToolbar::Search);
    // Held: working a control may rebuild its toolbar.
    return Reference<Control>(&controlOn<Control>(*xToolbar.get(), pCommand, pWhat));
}

Reference<wb::SearchBox> searchBox(Session& session) {
    return searchControl<wb::SearchBox>(session, SEARCH_BOX_COMMAND, "search box");
}

Reference<wb::SearchButton> searchButton(Session& session) {
    return searchControl<wb::SearchButton>(session, SEARCH_BUTTON_COMMAND, "search button");
}

void type(Session& session, const Invocation& invocation) {
    const std::string& text = requiredText(invocation, "the text to type");
    // One edit, as pasting is: the box reports the whole text once, not once per character.
    expectTaken(searchBox(session)->pasteText(OUString::fromUtf8(text)), "search box");
}

void clear(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    expectTaken(searchBox(session)->replaceText(OUString()), "search box");
}

/// What the host's find command journals of a search that found nothing.
constexpr char FIND_OPERATION[] = "TextView.ExecuteSearch";
constexpr std::string_view NOT_FOUND = ": not found";

/// The terms of the document searches since the journal took `nRecorded` entries that found
/// nothing.
std::vector<std::string> missedTerms(const wb::Journal& journal, std::size_t nRecorded) {
    std::vector<std::string> terms;
    for (const wb::Journal::Entry& entry : journal.entriesSince(nRecorded).entries)
        if (entry.operation == FIND_OPERATION && entry.detail.ends_with(NOT_FOUND))
            terms.push_back(entry.detail.substr(0, entry.detail.size() - NOT_FOUND.size()));
    return terms;
}

/// Runs `press`, which searches for the search box's text, and answers for what became of the
/// search: nothing to search in an empty box, or a term the document does not hold. Then the
/// earlier match is no longer selected, lest it be taken for a hit: the cursor stands where the
/// search went on from.
template <class Press> void searchWithBox(Session& session, const Press& press) {
    if (searchBox(session)->text().isEmpty())
        session.out() << "The search box is empty: there is nothing to search.\n";
    const wb::Journal& journal = session.host().context->journal;
    const std::size_t nRecorded = journal.position();
    press();
    const std::vector<std::string> missed = missedTerms(journal, nRecorded);
    for (const std::string& term : missed)
        session.out() << "not found: " << visibleText(term) << "\n";
    WorkbenchWindow& window = session.currentWindow();
    if (missed.empty() || !window.textView.is())
        return;
    const std::vector<wb::TextSpan> spans = window.textView->selectedSpans();
    if (!spans.empty() && !spans.front().isCollapsed())
        window.textView->placeCursor(spans.front().end);
}

void enter(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    searchWithBox(session, [&] { expectTaken(searchBox(session)->pressEnter(), "search box"); });
}

void history(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    searchBox(session);
    session.currentWindow().historyOpen = true;
}

void recall(Session& session, const Invocation& invocation) {
    const std::string& choice = requiredText(invocation, "the number of an earlier search");
    const Reference<wb::SearchBox> xBox = searchBox(session);
    WorkbenchWindow& window = session.currentWindow();
    if (!window.historyOpen)
        throw CommandError("the list of earlier searches is not open; `history` opens it");
    const std::size_t nEntry = chosenEntry(choice, xBox->entries(), "list of earlier searches");
    // Picking an entry closes the list; a slip in naming one leaves it open.
    window.historyOpen = false;
    expectTaken(xBox->chooseEntry(nEntry), "search box");
}

void list(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    searchButton(session);
    session.currentWindow().searchTypesOpen = true;
}

void choose(Session& session, const Invocation& invocation) {
    const std::string& choice = requiredText(invocation, "the number or name of a search type");
    const Reference<wb::SearchButton> xButton = searchButton(session);
    WorkbenchWindow& window = session.currentWindow();
    if (!window.searchTypesOpen)
        throw CommandError("the search button's list is not open; `list` opens it");
    const std::size_t nEntry = chosenEntry(choice, xButton->entries(), "search button's list");
    window.searchTypesOpen = false;
    searchWithBox(session, [&] { expectTaken(xButton->chooseEntry(nEntry), "search button"); });
}

void search(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    searchWithBox(session, [&] { expectTaken(searchButton(session)->press(), "search button"); });
}

void logo(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    expectTaken(searchControl<wb::ToolbarButton>(session, LOGO_COMMAND, "logo")->click(), "logo");
}

void toggle(Session& session, const Invocation& invocation) {
    if (invocation.words.size() > 1)
        throw UsageError("takes \"main\" at most");
    const WhichToolbar which = toolbarNamed(invocation.rest);
    const Reference<wb::Toolbar> xToolbar = shownToolbar(session.currentWindow(), which);
    const Reference<wb::ToolbarButton> xButton(
        &controlOn<wb::ToolbarButton>(*xToolbar.get(), TOGGLE_COMMAND, "toggle button"));
    expectTaken(xButton->click(), "toggle button");
}

using enum Command::Effect;

constexpr Command COMMANDS[] = {
    {"type", "type TEXT", "types TEXT into the search box, after what it holds", "", Acts, type},
    {"clear", "clear", "empties the search box", "", Acts, clear},
    {"enter", "enter", "presses Enter in the search box: searches for its text", "", Acts, enter},
    {"history", "history", "opens the search box's list of earlier searches", "", Acts, history},
    {"recall", "recall N|TEXT", "takes an earlier search from the open list into the box", "",
     UsesOpen, recall},
    {"list", "list", "opens the search button's list of search types", "", Acts, list},
    {"choose", "choose N|NAME", "chooses a search type from the open list, and searches", "",
     UsesOpen, choose},
    {"search", "search", "presses the search button: searches with the checked search type", "",
     Acts, search},
    {"logo", "logo", "clicks the logo: opens the search start page", "", Acts, logo},
    {"toggle", "toggle [main]",
     "clicks the toggle button of the search toolbar, or of the main toolbar", "", Acts, toggle},
};

} // namespace

std::span<const Command> searchToolbarCommands() { return COMMANDS; }

} // namespace workbench_app
