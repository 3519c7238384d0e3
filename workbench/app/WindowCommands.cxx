// SPDX-License-Identifier: Apache-2.0
// Opening, listing, switching and closing windows.
#include "Arguments.hxx"
#include "CloseNames.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "DocumentKinds.hxx"
#include "Session.hxx"
#include "TextFile.hxx"
#include "VisibleText.hxx"
#include "WindowPicture.hxx"

namespace workbench_app {

namespace {

// Ties the word, help text and effect of each window command to its handler in one table, which
// windowCommands hands out. The handlers check their arguments before they touch the Session,
// which holds the windows and knows the current one. close and switchTo find their window through
// namedWindow, while open and load add a new one. A wrong number of words is thrown as UsageError,
// an unknown kind or a file that cannot be opened as CommandError.
std::string kindNames() {
    std::string names;
    for (const workbench_session::DocumentKind& kind : workbench_session::documentKinds())
        names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

// Does not return for an unknown name: it throws, suggesting the first close match if there is
// one, and lists the kinds either way.
const workbench_session::DocumentKind& kindNamed(const std::string& name) {
    if (const workbench_session::DocumentKind* pKind = workbench_session::findDocumentKind(name))
        return *pKind;
    std::vector<std::string> candidates;
    for (const workbench_session::DocumentKind& kind : workbench_session::documentKinds())
        candidates.emplace_back(kind.name);
    const std::vector<std::string> close = closeNames(name, candidates);
    throw CommandError("\"" + name + "\" is no kind of document" +
                       (close.empty() ? "." : "; did you mean " + close.front() + "?") +
                       " The kinds: " + kindNames());
}

void open(Session& session, const Invocation& invocation) {
    if (invocation.words.empty())
        throw UsageError("needs the kind of document: " + kindNames());
    // An unknown kind throws here, before a window is added. For "text  Hello" the first word is 4
    // bytes long, so the cut below leaves "  Hello", which is trimmed to "Hello".
    const workbench_session::DocumentKind& kind = kindNamed(invocation.words.front());
    // The free text begins with the kind's word; what follows it is the document's text.
    const std::string_view text =
        trimBlanks(std::string_view(invocation.rest).substr(invocation.words.front().size()));
    session.addWindow(
        workbench_session::openNewDocument(session.host().context, kind, std::string(text)));
}

void load(Session& session, const Invocation& invocation) {
    const std::string& file = requiredText(invocation, "the file to open");
    try {
        session.addWindow(workbench_session::openTextFile(session.host().context, file));
    } catch (const workbench_session::TextFileError& error) {
        // Keeps the message but changes the type to CommandError, the one kindNamed throws too.
        throw CommandError(error.what());
    }
}

/// The window `invocation` names by number, or the current one.
WorkbenchWindow& namedWindow(Session& session, const Invocation& invocation) {
    // No word at all is accepted and means the current window; a caller that needs a number has to
    // check for that itself.
    if (invocation.words.size() > 1)
        throw UsageError("takes one window number at most");
    return invocation.words.empty() ? session.currentWindow()
                                    : session.window(static_cast<int>(positiveNumber(
                                          invocation.words.front(), "the window number")));
}

void close(Session& session, const Invocation& invocation) {
    session.closeWindow(namedWindow(session, invocation));
}

void switchTo(Session& session, const Invocation& invocation) {
    // Checked before namedWindow, which would take a bare `switch` as the current window and so
    // change nothing.
    if (invocation.words.size() != 1)
        throw UsageError("needs the number of a window");
    session.makeCurrent(namedWindow(session, invocation));
}

void listWindows(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    if (session.windows().empty())
        session.out() << "No window is open.\n";
    // currentWindow is asked for only when there is one; with a null pointer no row gets the star.
    const WorkbenchWindow* pCurrent = session.hasWindow() ? &session.currentWindow() : nullptr;
    // The title goes through visibleText so that a line break or control character in it cannot
    // break up the row.
    for (const auto& pWindow : session.windows())
        session.out() << (pWindow.get() == pCurrent ? "* " : "  ") << pWindow->number << " "
                      << visibleText(pWindow->title) << " (" << pWindow->kind << ", "
                      << pWindow->module << ")\n";
}

void view(Session& session, const Invocation& invocation) {
    expectNoArguments(invocation);
    // The empty first field asks for the whole document instead of the lines around the cursor.
    drawWindow(session.currentWindow(), {std::nullopt, session.options().columns}, session.out());
}

using enum Command::Effect;

// Acts marks the commands that change which windows exist or which is current, Shows the ones that
// print. The kinds in the help of `open` are written out by hand, whereas kindNames reads
// documentKinds, so a new kind must be added here as well.
constexpr Command COMMANDS[] = {
    {"open", "open KIND [TEXT]", "opens a new document in a new window",
     "KIND is one of: text, spreadsheet, drawing, database, presentation, web, master, form, "
     "report, xform, start (the start centre, which the add-on does not set up). A new text "
     "document holds TEXT as its first paragraph.",
     Acts, open},
    {"load", "load FILE", "opens a text file (UTF-8) in a new window", "", Acts, load},
    {"close", "close [N]", "closes window N, or the current one", "", Acts, close},
    {"windows", "windows", "lists the open windows; * marks the current one", "", Shows,
     listWindows},
    {"switch", "switch N", "makes window N the current one", "", Acts, switchTo},
    {"view", "view", "draws the current window again, with the whole document",
     "After other commands only the lines around the cursor or selection are drawn "
     "(--view-lines). In the text, [ ] mark the selection, ^ the cursor and <text|url> a link; "
     "a backslash stands before a literal [ ] < | > ^ or \\, and control characters show as "
     "escapes such as \\t or \\x1b.",
     Shows, view},
};

} // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const Command> windowCommands() { return COMMANDS; }

} // namespace workbench_app
