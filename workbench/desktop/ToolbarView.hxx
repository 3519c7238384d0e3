// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/frame/Frame.hxx>
#include <services/ui/toolbars/Toolbar.hxx>

#include <QToolBar>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace workbench_desktop {

class SearchBoxView;
class SearchButtonView;

/// One toolbar of a window as the host's layout manager has it (by resource URL), drawn as a
/// QToolBar: shown while the layout manager shows it, an item per host item (a separator, an
/// editable combo box for a search box, a tool button with a menu for a search button, an action
/// for any other button, checkable for a toggle). Every widget shows its host control's state
/// and forwards a person's input to it, nothing else.
class ToolbarView final : public QToolBar {
public:
    ToolbarView(const QString& title, std::shared_ptr<workbench::HostContext> context,
                vost::Reference<workbench::Frame> xFrame, vost::OUString resourceUrl,
                std::string module, std::function<void()> afterInput, QWidget* pParent);
    /// Shows the toolbar as the host has it now: its visibility, its items (drawn anew when the
    /// host's item controls changed) and every control's state.
    void refresh();
    /// The window closes: the view lets go of the host's toolbar and frame.
    void stop();

    /// What a person reaches on it; null when the toolbar shows none.
    SearchBoxView* searchBox() const { return m_pSearchBox; }
    SearchButtonView* searchButton() const { return m_pSearchButton; }
    QAction* actionOf(const char* pCommand) const;

private:
    void rebuild(const workbench::Toolbar& toolbar);
    /// Lets go of every item's widget and of the host's controls they showed.
    void discardItems();
    void addItem(const workbench::ToolbarItem& item, const workbench::ToolbarControls& controls);
    void addButton(workbench::ToolbarControl& control, const vost::OUString& name);
    /// The controls the host shows for the items, in order: when they change, so do the widgets.
    static std::vector<const workbench::ToolbarControl*>
    controlsOf(const workbench::Toolbar& toolbar);

    std::shared_ptr<workbench::HostContext> m_pContext;
    vost::Reference<workbench::Frame> m_xFrame;
    const vost::OUString m_aResourceUrl;
    const std::string m_aModule;
    std::function<void()> m_aAfterInput;
    vost::Reference<workbench::Toolbar> m_xShown;
    std::vector<const workbench::ToolbarControl*> m_aShownControls;
    std::vector<std::function<void()>> m_aRefreshers;
    /// The buttons' controls, held while their actions are shown.
    std::vector<vost::Reference<workbench::ToolbarControl>> m_aHeldControls;
    SearchBoxView* m_pSearchBox = nullptr;
    SearchButtonView* m_pSearchButton = nullptr;
};

} // namespace workbench_desktop
