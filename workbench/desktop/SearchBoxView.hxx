// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/controls/SearchBox.hxx>

#include <QComboBox>

#include <functional>

namespace workbench_desktop {

/// The host's search box drawn as an editable combo box: its text, and its list of earlier
/// searches (newest first) as the drop-down. What a person types goes to the box as a change
/// of its whole text, Enter presses Enter in it, and picking from the drop-down chooses that
/// entry; after each, `afterInput` runs, so that the window shows what came of it.
class SearchBoxView final : public QComboBox {
public:
    SearchBoxView(vost::Reference<workbench::SearchBox> xBox, std::function<void()> afterInput,
                  QWidget* pParent);
    /// Shows what the box holds now: enabled or greyed, its text and its list.
    void refresh();
    /// Lets go of the host's control: its toolbar is discarded, and this view with it.
    void stop() { m_xBox.clear(); }

protected:
    /// Enter in the edit line is the host's Enter only: the combo box's own handling would pick
    /// a list entry that matches the text, and search twice.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    /// The same for keys the box takes while it has the focus itself (reached by a shortcut, or
    /// by Tab): it hands them to its edit line past any filter.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void enter();
    void typed(const QString& text);
    void picked(int nIndex);

    vost::Reference<workbench::SearchBox> m_xBox;
    std::function<void()> m_aAfterInput;
};

} // namespace workbench_desktop
