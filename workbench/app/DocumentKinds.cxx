// SPDX-License-Identifier: Apache-2.0
#include "DocumentKinds.hxx"

#include "TextFile.hxx"

#include <services/documents/drawing/DrawingWindow.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>
#include <services/documents/kinds/ModuleWindow.hxx>
#include <services/documents/sheet/SpreadsheetWindow.hxx>
#include <services/documents/text/TextWindow.hxx>

#include <algorithm>
#include <cstring>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

// Opens windows for the document kinds a person can name and turns each into a WorkbenchWindow. A
// name is looked up in this table, and the entry's module decides which opener runs: text,
// spreadsheet, drawing and database have their own, the rest share a contentless controller. The
// adopt helpers then copy the frame and view into the common record. Text files from disk take the
// same path as new text documents, with paragraphs read from the file.
constexpr DocumentKind KINDS[] = {
    {"text", "a text document", wb::TEXT_DOCUMENT_MODULE},
    {"spreadsheet", "a spreadsheet", wb::SPREADSHEET_DOCUMENT_MODULE},
    {"drawing", "a drawing", wb::DRAWING_DOCUMENT_MODULE},
    {"database", "a database document", wb::DATABASE_DOCUMENT_MODULE},
    {"presentation", "a presentation", wb::PRESENTATION_DOCUMENT_MODULE},
    {"web", "a web page", wb::WEB_DOCUMENT_MODULE},
    {"master", "a master document", wb::GLOBAL_DOCUMENT_MODULE},
    {"form", "a database form", wb::FORM_DESIGN_MODULE},
    {"report", "a database report", wb::REPORT_DESIGN_MODULE},
    {"xform", "an XML form", wb::XML_FORM_DOCUMENT_MODULE},
    {"start", "the start centre, the host's own window", wb::START_MODULE},
};

// Used both to fill a new spreadsheet and to write its contentLines, so what is listed matches
// what was opened.
const wb::CellRows SAMPLE_CELLS = {
    {OUString("City"), OUString("Country")},
    {OUString("Vienna"), OUString("Austria")},
    {OUString::fromUtf8("Zürich"), OUString("Switzerland")},
};
const std::vector<OUString> SAMPLE_SHAPES = {OUString("Sunrise over the hills"),
                                             OUString::fromUtf8("Straße nach München")};

// Joins the cells of a row into one line, such as "City | Country". The separator depends on the
// line so far being non-empty, so empty cells at the start of a row leave no separator.
std::vector<std::string> linesOf(const wb::CellRows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (const OUString& cell : row)
            line += (line.empty() ? "" : " | ") + cell.toUtf8();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> linesOf(const std::vector<OUString>& shapes) {
    std::vector<std::string> lines;
    for (const OUString& shape : shapes)
        lines.push_back("shape: " + shape.toUtf8());
    return lines;
}

// A template because each opener returns its own window type; all it needs is a frame and a view.
// The text fields stay unset, which is how the selection commands recognise a window that takes no
// text selection.
template <class Window> WorkbenchWindow adopt(const Window& window, const DocumentKind& kind) {
    WorkbenchWindow adopted;
    adopted.kind = std::string(kind.name);
    adopted.module = kind.module;
    adopted.frame = window.frame;
    adopted.view = window.view;
    return adopted;
}

// Keeps the view a second time as textView, along with the document, because selecting and
// searching text need both.
WorkbenchWindow adoptText(const wb::TextWindow& window, const DocumentKind& kind) {
    WorkbenchWindow adopted = adopt(window, kind);
    adopted.textView = window.view;
    adopted.textDocument = window.document;
    return adopted;
}

WorkbenchWindow openContentless(const std::shared_ptr<wb::HostContext>& context,
                                const DocumentKind& kind) {
    // Wrapped in a string_view so that the characters are compared, not the addresses of two C
    // strings.
    if (std::string_view(kind.module) == wb::DATABASE_DOCUMENT_MODULE)
        return adopt(wb::openDatabaseWindow(context), kind);
    // The start centre is no document kind of its own; it shows as a window all the same.
    const Reference<wb::ModuleDocument> xDocument(
        new wb::ModuleDocument(context, OUString::createFromAscii(kind.module)));
    return adopt(wb::showInNewFrame<wb::ContentlessController>(context, xDocument), kind);
}

} // namespace

std::span<const DocumentKind> documentKinds() { return KINDS; }

// Matches the exact name, case included, and returns nullptr for an unknown one. The pointer leads
// into the static table, so it stays valid for the whole run.
const DocumentKind* findDocumentKind(std::string_view name) {
    const auto it = std::find_if(std::begin(KINDS), std::end(KINDS),
                                 [&](const DocumentKind& kind) { return kind.name == name; });
    return it == std::end(KINDS) ? nullptr : &*it;
}

// Only a text document uses firstParagraph; spreadsheets and drawings get the sample content
// instead, and the other kinds open without any. A new kind in the table lands in openContentless
// unless it gets a branch here.
WorkbenchWindow openNewDocument(const std::shared_ptr<wb::HostContext>& context,
                                const DocumentKind& kind, const std::string& firstParagraph) {
    if (std::string_view(kind.module) == wb::TEXT_DOCUMENT_MODULE) {
        wb::TextDocumentContent content;
        content.paragraphs.push_back(OUString::fromUtf8(firstParagraph));
        return adoptText(wb::openTextWindow(context, std::move(content)), kind);
    }
    if (std::string_view(kind.module) == wb::SPREADSHEET_DOCUMENT_MODULE) {
        WorkbenchWindow window = adopt(wb::openSpreadsheetWindow(context, SAMPLE_CELLS), kind);
        window.contentLines = linesOf(SAMPLE_CELLS);
        return window;
    }
    if (std::string_view(kind.module) == wb::DRAWING_DOCUMENT_MODULE) {
        WorkbenchWindow window = adopt(wb::openDrawingWindow(context, SAMPLE_SHAPES), kind);
        window.contentLines = linesOf(SAMPLE_SHAPES);
        return window;
    }
    return openContentless(context, kind);
}

WorkbenchWindow openTextFile(const std::shared_ptr<wb::HostContext>& context,
                             const std::filesystem::path& file) {
    wb::TextDocumentContent content;
    // Read before the window is opened, so an exception thrown while reading leaves no window
    // behind.
    content.paragraphs = readTextFile(file);
    wb::FrameOptions options;
    // Marks the document as loaded from a file; openNewDocument passes no options and so keeps the
    // default origin.
    options.origin = wb::DocumentOrigin::Loaded;
    // Dereferenced without a check, which relies on the table keeping an entry named "text".
    WorkbenchWindow window = adoptText(wb::openTextWindow(context, std::move(content), options),
                                       *findDocumentKind("text"));
    // Only the last part of the path becomes the title: "notes/today.txt" shows as "today.txt".
    window.title = file.filename().string();
    return window;
}

} // namespace workbench_app
