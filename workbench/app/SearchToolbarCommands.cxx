// What a person does on the search toolbar and with the main toolbar's toggle button.
#include "Arguments.hxx"
#include "Command.hxx"
#include "EntryChoice.hxx"
#include "Session.hxx"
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

void enter(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    expectTaken(searchBox(session)->pressEnter(), "search box");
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
    expectTaken(xButton->chooseEntry(nEntry), "search button");
}

void search(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    expectTaken(searchButton(session)->press(), "search button");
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
