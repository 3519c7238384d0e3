// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/controls/SearchButton.hxx>

#include <QToolButton>

#include <functional>

class QMenu;

namespace workbench_desktop {

/// The host's search button drawn as a tool button with a menu: pressing the button presses
/// it, the menu's radio entries are its search types with the checked one checked, and
/// picking one chooses it; after each, `afterInput` runs.
class SearchButtonView final : public QToolButton {
public:
    SearchButtonView(vost::Reference<workbench::SearchButton> xButton,
                     std::function<void()> afterInput, QWidget* pParent);
    /// Shows what the button holds now: enabled or greyed, its entries and the checked one.
    void refresh();
    /// Lets go of the host's control: its toolbar is discarded, and this view with it.
    void stop() { m_xButton.clear(); }
    /// The menu of search types, as a person opens it.
    QMenu* typesMenu() const { return m_pMenu; }

private:
    void fillMenu();

    vost::Reference<workbench::SearchButton> m_xButton;
    std::function<void()> m_aAfterInput;
    QMenu* m_pMenu;
    std::vector<vost::OUString> m_aShownEntries;
};

} // namespace workbench_desktop
