// SPDX-License-Identifier: Apache-2.0
#include "SearchBoxView.hxx"

#include "QtText.hxx"

#include <QKeyEvent>
#include <QLineEdit>

namespace workbench_desktop {

namespace {

/// Wide enough for a few words; the box grows no further with a long search.
constexpr int SHOWN_CHARACTERS = 24;

// Mirrors a host search box in a combo box, with the host's text and list as the ones that count.
// Edits, Enter and picks go to the host through typed(), enter() and picked(), which then call the
// after-input callback; refresh() copies the host's state back and replaces the list or text only
// where it differs.
QStringList listOf(const std::vector<vost::OUString>& entries) {
    QStringList list;
    for (const vost::OUString& entry : entries)
        list.push_back(toQString(entry));
    return list;
}

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(box.itemText(i));
    return items;
}

} // namespace

SearchBoxView::SearchBoxView(vost::Reference<workbench::SearchBox> xBox,
                             std::function<void()> afterInput, QWidget* pParent)
    : QComboBox(pParent), m_xBox(std::move(xBox)), m_aAfterInput(std::move(afterInput)) {
    // Creates the line edit that the calls below use.
    setEditable(true);
    // The host keeps the list; the combo box adds nothing of its own.
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(SHOWN_CHARACTERS);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setToolTip(toQString(m_xBox->label()));
    lineEdit()->setPlaceholderText(toQString(m_xBox->label()));
    lineEdit()->installEventFilter(this);
    // textEdited comes only from a person's editing, so the setText() in refresh() does not echo
    // back to the host.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { typed(text); });
    connect(this, &QComboBox::activated, this, [this](int nIndex) { picked(nIndex); });
    refresh();
}

void SearchBoxView::refresh() {
    if (!m_xBox.is())
        return;
    setEnabled(m_xBox->isEnabled());
    const QStringList entries = listOf(m_xBox->entries());
    const QString text = toQString(m_xBox->text());
    if (itemsOf(*this) != entries) {
        const QSignalBlocker quiet(this);
        clear();
        addItems(entries);
        // Adding to an empty combo box selects the first entry; -1 undoes that and empties the
        // edit line, which the next step fills again from the host's text.
        setCurrentIndex(-1);
    }
    // Setting the text moves the cursor to the end, so equal text is left alone and a person
    // typing in the middle of a word keeps their place.
    if (lineEdit()->text() != text) {
        const QSignalBlocker quiet(this);
        lineEdit()->setText(text);
    }
}

namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

bool SearchBoxView::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == lineEdit() && pEvent->type() == QEvent::KeyPress &&
        isEnter(*static_cast<QKeyEvent*>(pEvent))) {
        enter();
        return true;
    }
    return QComboBox::eventFilter(pWatched, pEvent);
}

void SearchBoxView::keyPressEvent(QKeyEvent* pEvent) {
    if (!isEnter(*pEvent))
        return QComboBox::keyPressEvent(pEvent);
    enter();
    pEvent->accept();
}

void SearchBoxView::enter() {
    if (m_xBox.is())
        m_xBox->pressEnter();
    m_aAfterInput();
}

void SearchBoxView::typed(const QString& text) {
    if (!m_xBox.is())
        return;
    m_xBox->replaceText(toOUString(text));
    m_aAfterInput();
}

void SearchBoxView::picked(int nIndex) {
    if (!m_xBox.is())
        return;
    // Rows are added in the order of the host's entries, so row 2 here is entry 2 there.
    if (nIndex >= 0)
        m_xBox->chooseEntry(static_cast<std::size_t>(nIndex));
    m_aAfterInput();
}

} // namespace workbench_desktop
