// SPDX-License-Identifier: Apache-2.0
// Selecting text and working the context menu.
#include "Arguments.hxx"
#include "CodePoints.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "EntryChoice.hxx"
#include "Session.hxx"
#include "ShownMenuEntries.hxx"

#include <services/documents/text/TextBody.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

/// Where a person right-clicks: anywhere in the view, the menu is the same.
constexpr Point MENU_POSITION{10, 10};

WorkbenchWindow& textWindow(Session& session) {
    WorkbenchWindow& window = session.currentWindow();
    if (!window.textView.is())
        throw CommandError("window " + std::to_string(window.number) + " shows a " + window.kind +
                           " document; only text documents take a text selection");
    return window;
}

/// Where `text` first stands in the document; CommandError when it does not.
wb::TextSpan findText(const WorkbenchWindow& window, const std::string& text) {
    const OUString wanted = OUString::fromUtf8(text);
    const std::int32_t nAt = window.textDocument->body().content().indexOf(wanted);
    if (nAt < 0)
        throw CommandError("\"" + text + "\" is not in the document");
    return {nAt, nAt + wanted.getLength()};
}

/// The host's offset of the character a person numbers `word`, counting characters (code
/// points) from 0, so that no offset falls inside a character the host stores in two units.
std::int32_t offset(const WorkbenchWindow& window, const std::string& word) {
    const OUString text = window.textDocument->body().content();
    const std::optional<std::int32_t> nOffset =
        isNumber(word) ? unitOffsetOf(text.view(), std::stoul(word)) : std::nullopt;
    if (!nOffset)
        throw UsageError("\"" + word + "\" is no offset in the text, which has " +
                         std::to_string(codePointCount(text.view())) + " characters");
    return *nOffset;
}

void select(Session& session, const Invocation& invocation) {
    WorkbenchWindow& window = textWindow(session);
    const std::string& text = requiredText(invocation, "the text to select, or two offsets");
    const auto& words = invocation.words;
    if (words.size() == 2 && isNumber(words[0]) && isNumber(words[1])) {
        window.textView->selectRange(offset(window, words[0]), offset(window, words[1]));
        return;
    }
    const wb::TextSpan span = findText(window, text);
    window.textView->selectRange(span.start, span.end);
}

void cursor(Session& session, const Invocation& invocation) {
    WorkbenchWindow& window = textWindow(session);
    const std::string& text = requiredText(invocation, "a word to put the cursor in, or an offset");
    if (invocation.words.size() == 1 && isNumber(text)) {
        window.textView->placeCursor(offset(window, text));
        return;
    }
    const wb::TextSpan span = findText(window, text);
    window.textView->placeCursor(span.start + span.length() / 2);
}

void menu(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    WorkbenchWindow& window = session.currentWindow();
    window.menu = wb::openContextMenu(window.view, MENU_POSITION);
    if (!window.menu)
        session.out() << "No context menu: it was cancelled.\n";
}

/// The labels of the entries a person sees, in the order drawn; separators as "---".
std::vector<OUString> shownLabels(const wb::ContextMenu& menu,
                                  const std::vector<std::size_t>& shown) {
    std::vector<OUString> labels;
    for (const std::size_t i : shown)
        labels.push_back(menu.item(i).kind == wb::MenuItem::Kind::Separator ? OUString("---")
                                                                            : menu.item(i).label);
    return labels;
}

/// The position in `menu` of the shown entry that `step` names.
std::size_t shownEntry(const wb::ContextMenu& menu, const std::string& step) {
    const std::vector<std::size_t> shown = shownMenuEntries(menu);
    return shown[chosenEntry(step, shownLabels(menu, shown), "context menu")];
}

/// Follows "1.2" (or a label, or "Search/Create Search Link") to its menu and position.
std::pair<wb::ContextMenu*, std::size_t> follow(wb::ContextMenu& menu, const std::string& path) {
    const std::vector<std::string> steps = entryPath(path);
    wb::ContextMenu* pMenu = &menu;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        pMenu = pMenu->openSubmenu(shownEntry(*pMenu, steps[i]));
        if (!pMenu)
            throw CommandError("entry \"" + steps[i] + "\" opens no submenu");
    }
    return {pMenu, shownEntry(*pMenu, steps.back())};
}

void entry(Session& session, const Invocation& invocation) {
    const std::string& path = requiredText(invocation, "the entry's number (1.2) or label");
    WorkbenchWindow& window = session.currentWindow();
    if (!window.menu)
        throw CommandError("no context menu is open; `menu` opens it");
    const auto [pMenu, nEntry] = follow(*window.menu, path);
    const wb::MenuItem& item = pMenu->item(nEntry);
    if (item.kind == wb::MenuItem::Kind::Submenu)
        throw CommandError("\"" + path + "\" opens a submenu; choose one of its entries");
    if (item.kind == wb::MenuItem::Kind::Separator)
        throw CommandError("\"" + path + "\" is a separator");
    if (!pMenu->isEnabled(nEntry))
        throw CommandError("\"" + item.label.toUtf8() + "\" is greyed out: it cannot be used now");
    pMenu->choose(nEntry);
    // The menu closes once an entry is chosen; a slip in naming one leaves it open.
    window.menu.reset();
}

using enum Command::Effect;

constexpr Command COMMANDS[] = {
    {"select", "select TEXT | select FROM TO",
     "selects the first TEXT in the document, or the text between two offsets",
     "Offsets count characters from 0, the place before the first; a paragraph break counts as "
     "one.",
     Acts, select},
    {"cursor", "cursor WORD | cursor OFFSET",
     "puts the cursor in the first WORD of the document (nothing selected), or at an offset", "",
     Acts, cursor},
    {"menu", "menu", "opens the context menu over the selection", "", Acts, menu},
    {"entry", "entry N|LABEL",
     "chooses an entry of the open context menu: \"3\", \"1.2\" in a submenu, or a label "
     "(\"Search/Create Search Link\")",
     "", UsesOpen, entry},
};

} // namespace

std::span<const Command> documentCommands() { return COMMANDS; }

} // namespace workbench_app
