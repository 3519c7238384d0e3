// SPDX-License-Identifier: Apache-2.0
#include "SearchButtonView.hxx"

#include "QtText.hxx"

#include <QActionGroup>
#include <QMenu>

namespace workbench_desktop {

// Draws a host search button as a tool button with a menu of its entries. A click presses the
// host's button and a menu choice picks an entry there, each followed by the after-input callback;
// refresh() copies the host's state back and calls fillMenu() only when the entries have changed.
SearchButtonView::SearchButtonView(vost::Reference<workbench::SearchButton> xButton,
                                   std::function<void()> afterInput, QWidget* pParent)
    : QToolButton(pParent), m_xButton(std::move(xButton)), m_aAfterInput(std::move(afterInput)),
      m_pMenu(new QMenu(this)) {
    setText(toQString(m_xButton->label()));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::MenuButtonPopup);
    setMenu(m_pMenu);
    connect(this, &QToolButton::clicked, this, [this] {
        if (!m_xButton.is())
            return;
        m_xButton->press();
        m_aAfterInput();
    });
    refresh();
}

void SearchButtonView::fillMenu() {
    m_pMenu->clear();
    // clear() removes the actions but not their groups, which are children of the menu and would
    // pile up with each refill.
    for (QActionGroup* pGroup : m_pMenu->findChildren<QActionGroup*>())
        pGroup->deleteLater();
    auto* pGroup = new QActionGroup(m_pMenu);
    pGroup->setExclusive(true);
    m_aShownEntries = m_xButton->entries();
    for (std::size_t i = 0; i < m_aShownEntries.size(); ++i) {
        QAction* pEntry = m_pMenu->addAction(toQString(m_aShownEntries[i]));
        pEntry->setCheckable(true);
        pGroup->addAction(pEntry);
        // Row i stands for entry i of the list just copied; refresh() rebuilds the rows when the
        // host's list differs.
        connect(pEntry, &QAction::triggered, this, [this, i] {
            if (!m_xButton.is())
                return;
            m_xButton->chooseEntry(i);
            m_aAfterInput();
        });
    }
}

void SearchButtonView::refresh() {
    if (!m_xButton.is())
        return;
    setEnabled(m_xButton->isEnabled());
    if (m_xButton->entries() != m_aShownEntries)
        fillMenu();
    const std::optional<std::size_t> nChecked = m_xButton->checkedEntry();
    const QList<QAction*> entries = m_pMenu->actions();
    // Each row is set, on or off: with entry 1 of three checked the rows get false, true, false,
    // and with none checked all get false.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QSignalBlocker quiet(entries[i]);
        entries[i]->setChecked(nChecked && static_cast<qsizetype>(*nChecked) == i);
    }
    setToolTip(nChecked ? toQString(m_xButton->entries().at(*nChecked)) : text());
}

} // namespace workbench_desktop
