#include "DocumentPicture.hxx"

#include <services/text/TextBody.hxx>

#include <algorithm>
#include <vector>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

/// Something drawn between two characters of the text. At one offset what ends is drawn
/// before what begins, so that marks nest: "<[word]|url>".
struct Mark {
    enum Order { SelectionEnd, LinkEnd, Cursor, LinkStart, SelectionStart };
    std::int32_t offset;
    Order order;
    std::string text;
    bool operator<(const Mark& other) const {
        return offset != other.offset ? offset < other.offset : order < other.order;
    }
};

std::vector<Mark> marksOf(const wb::TextController& view, const wb::TextBody& body) {
    std::vector<Mark> marks;
    for (const wb::Hyperlink& link : body.hyperlinks()) {
        marks.push_back({link.span.start, Mark::LinkStart, "<"});
        // Appended: GCC 12's release build takes "|" + url for an overlapping copy.
        std::string end = "|";
        end += link.url.toUtf8();
        end += ">";
        marks.push_back({link.span.end, Mark::LinkEnd, std::move(end)});
    }
    for (const wb::TextSpan& span : view.selectedSpans()) {
        if (span.isCollapsed()) {
            marks.push_back({span.start, Mark::Cursor, "^"});
            continue;
        }
        marks.push_back({span.start, Mark::SelectionStart, "["});
        marks.push_back({span.end, Mark::SelectionEnd, "]"});
    }
    std::stable_sort(marks.begin(), marks.end());
    return marks;
}

/// The text from `nFrom` to `nTo`, each paragraph break starting a new line after `indent`.
std::string textBetween(const OUString& text, std::int32_t nFrom, std::int32_t nTo,
                        const std::string& indent) {
    std::string drawn;
    for (std::int32_t i = nFrom; i < nTo;) {
        std::int32_t nBreak = text.indexOf(wb::PARAGRAPH_BREAK, i);
        if (nBreak < 0 || nBreak >= nTo)
            nBreak = nTo;
        drawn += text.copy(i, nBreak - i).toUtf8();
        if (nBreak < nTo)
            drawn += "\n" + indent;
        i = nBreak + 1;
    }
    return drawn;
}

void drawText(const WorkbenchWindow& window, const std::string& indent, std::ostream& out) {
    const wb::TextBody& body = window.textDocument->body();
    const OUString text = body.content();
    std::string drawn = indent;
    std::int32_t nDrawnTo = 0;
    for (const Mark& mark : marksOf(*window.textView.get(), body)) {
        drawn += textBetween(text, nDrawnTo, mark.offset, indent) + mark.text;
        nDrawnTo = mark.offset;
    }
    out << drawn << textBetween(text, nDrawnTo, text.getLength(), indent) << "\n";
}

} // namespace

void drawDocument(const WorkbenchWindow& window, const std::string& indent, std::ostream& out) {
    if (window.textDocument.is()) {
        drawText(window, indent, out);
        return;
    }
    if (window.contentLines.empty())
        out << indent << "(nothing to show: this kind of document holds no text)\n";
    for (const std::string& line : window.contentLines)
        out << indent << line << "\n";
}

} // namespace workbench_app
