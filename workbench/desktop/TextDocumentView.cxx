// SPDX-License-Identifier: Apache-2.0
#include "TextDocumentView.hxx"

#include "QtText.hxx"

#include <services/documents/text/TextBody.hxx>

#include <QContextMenuEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace workbench_desktop {

using namespace vost;
namespace wb = workbench;

namespace {

/// Sets `m_bShowing` for as long as it lives.
class Showing {
public:
    // Remembers the flag's earlier value rather than assuming false, so one Showing nested inside
    // another does not end the outer one's quiet period when it is destroyed.
    explicit Showing(bool& rFlag) : m_rFlag(rFlag), m_bWas(rFlag) { m_rFlag = true; }
    ~Showing() { m_rFlag = m_bWas; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    bool& m_rFlag;
    const bool m_bWas;
};

QTextCharFormat linkFormat(const OUString& url, const QPalette& palette) {
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(toQString(url));
    format.setForeground(palette.link());
    format.setFontUnderline(true);
    format.setToolTip(toQString(url));
    return format;
}

} // namespace

TextDocumentView::TextDocumentView(Reference<wb::TextDocument> xDocument,
                                   Reference<wb::TextController> xView,
                                   std::function<void(const QPoint&)> openContextMenu,
                                   std::function<void()> afterInput, QWidget* pParent)
    : QPlainTextEdit(pParent), m_xDocument(std::move(xDocument)), m_xView(std::move(xView)),
      m_aOpenContextMenu(std::move(openContextMenu)), m_aAfterInput(std::move(afterInput)) {
    // Text typed is the host's text: what comes in through the clipboard too, as plain text.
    setUndoRedoEnabled(false);
    // These connections exist before the first refresh() runs, so its changes reach edited() and
    // selected() too; m_bShowing is what makes both ignore them.
    connect(
        document(), &QTextDocument::contentsChange, this,
        [this](int nPosition, int nRemoved, int nAdded) { edited(nPosition, nRemoved, nAdded); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { selected(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { selected(); });
    refresh();
}

void TextDocumentView::refresh() {
    if (!m_xDocument.is())
        return;
    const Showing showing(m_bShowing);
    // setPlainText resets the cursor and the scroll position, so the text is replaced only when it
    // differs. Links and selection are drawn every time, after the text, because their offsets
    // refer to it.
    if (toOUString(toPlainText()) != m_xDocument->body().content())
        showText();
    showLinks();
    showSelection();
}

void TextDocumentView::stop() {
    // Null references are how the other methods know the view has stopped: refresh(), edited(),
    // selected() and contextMenuEvent() each test one before using the host.
    m_xView.clear();
    m_xDocument.clear();
    setReadOnly(true);
}

void TextDocumentView::showText() { setPlainText(toQString(m_xDocument->body().content())); }

void TextDocumentView::showLinks() {
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    // Wipes the formatting of the whole text first, so a link the host has removed or moved leaves
    // no trace. Format changes also fire contentsChange, so this must run while m_bShowing is set.
    all.setCharFormat(QTextCharFormat());
    for (const wb::Hyperlink& link : m_xDocument->body().hyperlinks()) {
        QTextCursor cursor(document());
        // The host's offsets serve as cursor positions unchanged: a span of 4 to 9 formats the
        // five characters from position 4 up to, but not including, 9.
        cursor.setPosition(link.span.start);
        cursor.setPosition(link.span.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(linkFormat(link.url, palette()));
    }
}

void TextDocumentView::showSelection() {
    const std::vector<wb::TextSpan> spans = m_xView->selectedSpans();
    // With no span from the host, the cursor stays where it is. With several, only the first is
    // shown, since a text edit has a single selection.
    if (spans.empty())
        return;
    QTextCursor cursor = textCursor();
    if (cursor.anchor() == spans.front().start && cursor.position() == spans.front().end)
        return;
    cursor.setPosition(spans.front().start);
    cursor.setPosition(spans.front().end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextDocumentView::edited(int nPosition, int nRemoved, int nAdded) {
    if (m_bShowing || !m_xDocument.is())
        return;
    QTextCursor added(document());
    // Qt reports the change after making it: the added text is read from the document, while the
    // removed range counts in the old text, which the host still holds. Turning "abcd" into "aXd"
    // gives position 1, removed 2, added 1, so "X" is read from 1 to 2 and the host's range 1 to 3
    // is replaced.
    added.setPosition(nPosition);
    added.setPosition(nPosition + nAdded, QTextCursor::KeepAnchor);
    // Qt writes a paragraph break as U+2029 in a selection's text; the host's text holds '\n'.
    const QString text = added.selectedText().replace(QChar::ParagraphSeparator, QChar('\n'));
    m_xDocument->body().replace({nPosition, nPosition + nRemoved}, toOUString(text));
    m_aAfterInput();
}

void TextDocumentView::selected() {
    if (m_bShowing || !m_xView.is())
        return;
    const QTextCursor cursor = textCursor();
    // Passes the anchor first, so a selection dragged backwards arrives with its start after its
    // end; a bare caret arrives as two equal positions.
    m_xView->selectRange(cursor.anchor(), cursor.position());
    m_aAfterInput();
}

void TextDocumentView::contextMenuEvent(QContextMenuEvent* pEvent) {
    if (m_xView.is())
        m_aOpenContextMenu(pEvent->globalPos());
    // Accepted even after stop(), so the event does not travel on to the parent widget. The base
    // class is not called, which keeps Qt's standard edit menu from appearing.
    pEvent->accept();
}

} // namespace workbench_desktop
