// SPDX-License-Identifier: Apache-2.0
#include "DocumentPicture.hxx"

#include "CodePoints.hxx"
#include "ColumnWidth.hxx"
#include "LineWrap.hxx"
#include "VisibleText.hxx"

#include <services/documents/text/TextBody.hxx>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

/// Below this a wrapped line holds too little to read.
constexpr std::size_t NARROWEST_TEXT = 20;
/// The characters that draw the marks, which the document's own are told apart from.
constexpr std::u16string_view MARKUP = u"[]<|>^\\";

/// Something drawn between two characters of the text. At one offset what ends is drawn
/// before what begins, so that marks nest: "<[word]|url>".
struct Mark {
    enum Order { SelectionEnd, LinkEnd, Cursor, LinkStart, SelectionStart };
    std::int32_t offset;
    Order order;
    std::string text;
    bool ends() const { return order < Cursor; }
    bool operator<(const Mark& other) const {
        return offset != other.offset ? offset < other.offset : order < other.order;
    }
};

/// The marks that stand in [nFrom, nTo], in drawing order.
std::vector<Mark> marksBetween(const wb::TextController& view, const wb::TextBody& body,
                               std::int32_t nFrom, std::int32_t nTo) {
    std::vector<Mark> marks;
    const auto add = [&](std::int32_t nAt, Mark::Order order, std::string text) {
        if (nAt >= nFrom && nAt <= nTo)
            marks.push_back({nAt, order, std::move(text)});
    };
    for (const wb::Hyperlink& link : body.hyperlinks()) {
        add(link.span.start, Mark::LinkStart, "<");
        // Appended: GCC 12's release build takes "|" + url for an overlapping copy.
        std::string end = "|";
        end += visibleText(link.url.toUtf8());
        end += ">";
        add(link.span.end, Mark::LinkEnd, std::move(end));
    }
    for (const wb::TextSpan& span : view.selectedSpans()) {
        if (span.isCollapsed()) {
            add(span.start, Mark::Cursor, "^");
            continue;
        }
        add(span.start, Mark::SelectionStart, "[");
        add(span.end, Mark::SelectionEnd, "]");
    }
    std::stable_sort(marks.begin(), marks.end());
    return marks;
}

/// A line as drawn, and the document offset its first piece stands at.
struct DrawnLine {
    std::string text;
    std::int32_t offset;
};

/// ICU's line breaking rules for any language, made once per thread (making them costs more
/// than drawing a window of lines); none when ICU cannot make them.
icu::BreakIterator* lineBreaks() {
    thread_local const std::unique_ptr<icu::BreakIterator> pBreaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> pMade(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(pMade) : nullptr;
    }();
    return pBreaks.get();
}

/// A stretch of the document, read once, drawn paragraph by paragraph.
class TextStretch {
public:
    /// [nFrom, nTo) of the body, with the marks that stand in it.
    TextStretch(const WorkbenchWindow& window, std::int32_t nFrom, std::int32_t nTo,
                std::size_t nWidth)
        : m_nFrom(nFrom), m_nWidth(nWidth),
          m_aText(window.textDocument->body().textOf({nFrom, nTo})),
          m_aMarks(marksBetween(*window.textView.get(), window.textDocument->body(), nFrom, nTo)) {}

    /// Calls `draw` with each line of the stretch, in order.
    template <class Draw> void forEachLine(const Draw& draw) {
        const std::u16string_view text = m_aText.view();
        for (std::int32_t nStart = 0;;) {
            const std::size_t nBreak = text.find(wb::PARAGRAPH_BREAK, std::size_t(nStart));
            const auto nEnd = static_cast<std::int32_t>(std::min(nBreak, text.size()));
            for (DrawnLine& line : paragraphLines(nStart, nEnd))
                draw(std::move(line));
            if (nBreak == std::u16string_view::npos)
                return;
            nStart = nEnd + 1;
        }
    }

    bool drewEscapes() const { return m_bEscapes; }

private:
    /// The lines of the paragraph at [nStart, nEnd) of the stretch, marks included.
    std::vector<DrawnLine> paragraphLines(std::int32_t nStart, std::int32_t nEnd) {
        const std::vector<bool> breaks = breakOpportunities(nStart, nEnd);
        std::vector<Piece> pieces;
        auto mark = std::lower_bound(m_aMarks.begin(), m_aMarks.end(), m_nFrom + nStart,
                                     [](const Mark& m, std::int32_t n) { return m.offset < n; });
        for (std::int32_t i = nStart; i <= nEnd;) {
            bool bBreak = breaks[std::size_t(i - nStart)];
            for (; mark != m_aMarks.end() && mark->offset == m_nFrom + i; ++mark) {
                const bool bBreakHere = bBreak && !mark->ends();
                pieces.push_back({mark->text, columnsOf(mark->text), bBreakHere, false, i});
                bBreak = bBreak && !bBreakHere;
            }
            if (i == nEnd)
                break;
            const auto [c, nUnits] = codePointAt(m_aText.view(), i);
            pieces.push_back(characterPiece(c, bBreak, i));
            i += nUnits;
        }
        const std::vector<PieceLine> wrapped = wrapPieces(pieces, m_nWidth);
        std::vector<DrawnLine> lines;
        for (std::size_t n = 0; n < wrapped.size(); ++n) {
            const PieceLine& line = wrapped[n];
            const std::int32_t nAt = line.first < pieces.size() ? pieces[line.first].offset : nEnd;
            lines.push_back({textOf(pieces, line, n + 1 < wrapped.size()), m_nFrom + nAt});
        }
        return lines;
    }

    Piece characterPiece(char32_t c, bool bBreak, std::int32_t nAt) {
        std::string text;
        if (const std::optional<std::string> escape = escapeOf(c))
            text = *escape;
        else if (c < 0x80 && MARKUP.find(char16_t(c)) != std::u16string_view::npos)
            text = std::string("\\") + static_cast<char>(c);
        else
            text = utf8Of(c);
        const bool bEscaped = text.size() > 1 && text[0] == '\\';
        m_bEscapes = m_bEscapes || bEscaped;
        return {text, bEscaped ? text.size() : std::size_t(columnsOf(c)), bBreak, c == U' ', nAt};
    }

    /// For each offset of [nStart, nEnd], whether a line may break there (ICU's line breaking
    /// rules: after spaces, between ideographs, ...).
    std::vector<bool> breakOpportunities(std::int32_t nStart, std::int32_t nEnd) {
        std::vector<bool> breaks(std::size_t(nEnd - nStart + 1), false);
        if (!m_pBreaks)
            return breaks;
        const icu::UnicodeString paragraph(false, m_aText.view().data() + nStart, nEnd - nStart);
        m_pBreaks->setText(paragraph);
        for (std::int32_t n = m_pBreaks->first(); n != icu::BreakIterator::DONE;
             n = m_pBreaks->next())
            breaks[std::size_t(n)] = true;
        return breaks;
    }

    const std::int32_t m_nFrom;
    const std::size_t m_nWidth;
    const OUString m_aText;
    const std::vector<Mark> m_aMarks;
    icu::BreakIterator* const m_pBreaks = lineBreaks();
    bool m_bEscapes = false;
};

/// Where the window's stretch of text starts when it is not at a paragraph's start: far enough
/// before `nFocus` for the lines above it, on a multiple of `nReach` so that moving the cursor a
/// little wraps the lines the same.
std::int32_t alignedStart(std::int32_t nFocus, std::int32_t nReach) {
    const std::int32_t nStart = std::max(0, nFocus - nReach);
    return nStart - nStart % nReach;
}

/// The stretch of the text that holds the lines around `nFocus`: from the start of the paragraph
/// `nAbove` paragraphs before the focus's own, and to the end of the one `nBelow` after it, but
/// no further than `nReach` from the focus either way, which holds enough lines in any case.
/// Sets `bCutShort` when it ends inside a paragraph.
wb::TextSpan stretchAround(const wb::TextBody& body, std::int32_t nFocus, std::size_t nAbove,
                           std::size_t nBelow, std::int32_t nReach, bool& bCutShort) {
    const std::int32_t nFrom = alignedStart(nFocus, nReach);
    const std::int32_t nTo = static_cast<std::int32_t>(
        std::min<std::int64_t>(body.length(), std::int64_t(nFocus) + 2 * nReach));
    const OUString reach = body.textOf({nFrom, nTo});
    const std::u16string_view text = reach.view();
    wb::TextSpan stretch{nFrom, nTo};
    std::size_t nBreaks = 0;
    for (std::int32_t i = nFocus - nFrom; i-- > 0;)
        if (text[std::size_t(i)] == wb::PARAGRAPH_BREAK && ++nBreaks > nAbove) {
            stretch.start = nFrom + i + 1;
            break;
        }
    nBreaks = 0;
    bCutShort = nTo < body.length();
    for (std::size_t i = std::size_t(nFocus - nFrom); i < text.size(); ++i)
        if (text[i] == wb::PARAGRAPH_BREAK && ++nBreaks > nBelow) {
            stretch.end = nFrom + static_cast<std::int32_t>(i);
            bCutShort = false;
            break;
        }
    return stretch;
}

/// The lines of the text around its first selected stretch (or cursor): `nLines` of them with
/// the selection's first line about in the middle. Only a stretch of the text around it is read,
/// so the cost does not grow with the document.
class TextWindow {
public:
    TextWindow(const WorkbenchWindow& window, std::size_t nLines, std::size_t nWidth)
        : m_nLength(window.textDocument->body().length()) {
        const std::vector<wb::TextSpan> spans = window.textView->selectedSpans();
        const std::int32_t nFocus = spans.empty() ? 0 : spans.front().start;
        // Each line shows at least one character of the text, a character its own line of the
        // paragraph at most; so this reach holds enough lines on either side.
        const auto nReach = static_cast<std::int32_t>((nLines + 2) * (nWidth + 1));
        const wb::TextSpan around =
            stretchAround(window.textDocument->body(), nFocus, nLines, nLines, nReach, m_bCutShort);
        m_nFrom = around.start;
        m_nTo = around.end;
        TextStretch stretch(window, m_nFrom, m_nTo, nWidth);
        stretch.forEachLine([&](DrawnLine line) { m_aLines.push_back(std::move(line)); });
        m_bEscapes = stretch.drewEscapes();
        choose(nFocus, nLines);
    }

    void draw(const std::string& indent, std::size_t nColumns, std::ostream& out) const {
        if (m_nFirst > 0 || m_nFrom > 0)
            out << wrapWords("(more above; `view` draws the whole document)", "  ", "  ", nColumns);
        for (std::size_t i = m_nFirst; i < m_nEnd; ++i)
            out << indent << m_aLines[i].text << "\n";
        if (m_nEnd < m_aLines.size() || m_nTo < m_nLength)
            out << wrapWords("(more below; `view` draws the whole document)", "  ", "  ", nColumns);
    }

    bool drewEscapes() const { return m_bEscapes; }

private:
    void choose(std::int32_t nFocus, std::size_t nLines) {
        // A stretch cut short inside a paragraph ends in a line that may be cut in a word.
        if (m_bCutShort && m_aLines.size() > 1)
            m_aLines.pop_back();
        std::size_t nFocusLine = 0;
        while (nFocusLine + 1 < m_aLines.size() && m_aLines[nFocusLine + 1].offset <= nFocus)
            ++nFocusLine;
        const std::size_t nAbove = (nLines - 1) / 2;
        // The focus about in the middle, but no lines left empty at the end for it.
        m_nFirst = std::min(nFocusLine > nAbove ? nFocusLine - nAbove : 0,
                            m_aLines.size() > nLines ? m_aLines.size() - nLines : 0);
        m_nEnd = std::min(m_aLines.size(), m_nFirst + nLines);
    }

    const std::int32_t m_nLength;
    std::int32_t m_nFrom = 0;
    std::int32_t m_nTo = 0;
    bool m_bCutShort = false;
    std::vector<DrawnLine> m_aLines;
    std::size_t m_nFirst = 0;
    std::size_t m_nEnd = 0;
    bool m_bEscapes = false;
};

std::size_t textWidth(const DocumentView& view, const std::string& indent) {
    return std::max(NARROWEST_TEXT,
                    view.columns > indent.size() ? view.columns - indent.size() : std::size_t(0));
}

bool drawText(const WorkbenchWindow& window, const std::string& indent, const DocumentView& view,
              std::ostream& out) {
    const std::size_t nWidth = textWidth(view, indent);
    if (view.lines) {
        const TextWindow shown(window, std::max<std::size_t>(*view.lines, 1), nWidth);
        shown.draw(indent, view.columns, out);
        return shown.drewEscapes();
    }
    TextStretch whole(window, 0, window.textDocument->body().length(), nWidth);
    whole.forEachLine([&](const DrawnLine& line) { out << indent << line.text << "\n"; });
    return whole.drewEscapes();
}

} // namespace

bool drawDocument(const WorkbenchWindow& window, const std::string& indent,
                  const DocumentView& view, std::ostream& out) {
    if (window.textDocument.is())
        return drawText(window, indent, view, out);
    if (window.contentLines.empty())
        out << indent << "(nothing to show: this kind of document holds no text)\n";
    for (const std::string& line : window.contentLines)
        out << indent << visibleText(line) << "\n";
    return false;
}

} // namespace workbench_app
