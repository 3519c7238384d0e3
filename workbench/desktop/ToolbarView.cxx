// SPDX-License-Identifier: Apache-2.0
#include "ToolbarView.hxx"

#include "HostImages.hxx"
#include "QtText.hxx"
#include "SearchBoxView.hxx"
#include "SearchButtonView.hxx"

#include <ToolbarItemNames.hxx>

#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/controls/ToolbarItemFields.hxx>
#include <services/ui/layout/LayoutManager.hxx>

namespace workbench_desktop {

using namespace vost;
namespace wb = workbench;

namespace {

// A disabled control is still drawn as enabled when its command is a host command; only other
// disabled controls turn grey.
bool isGreyed(const wb::ToolbarControl& control) {
    return !control.isEnabled() && !workbench_session::isHostCommand(control.commandUrl());
}

} // namespace

ToolbarView::ToolbarView(const QString& title, std::shared_ptr<wb::HostContext> context,
                         Reference<wb::Frame> xFrame, OUString resourceUrl, std::string module,
                         std::function<void()> afterInput, QWidget* pParent)
    : QToolBar(title, pParent), m_pContext(std::move(context)), m_xFrame(std::move(xFrame)),
      m_aResourceUrl(std::move(resourceUrl)), m_aModule(std::move(module)),
      m_aAfterInput(std::move(afterInput)) {
    setObjectName(toQString(m_aResourceUrl));
    // The host's layout manager shows and hides it, not a person dragging it away.
    setMovable(false);
    // This is the action QMainWindow lists in its own popup menu for hiding toolbars; disabled, it
    // cannot contradict the layout manager.
    toggleViewAction()->setEnabled(false);
    refresh();
}

void ToolbarView::refresh() {
    const Reference<wb::LayoutManager> xLayout =
        m_xFrame.is() ? wb::ownLayoutManager(m_xFrame) : Reference<wb::LayoutManager>();
    const auto shown =
        xLayout.is() ? xLayout->shownToolbar(m_aResourceUrl) : wb::LayoutManager::ShownToolbar{};
    // Items are rebuilt when there is no toolbar, when it is another object, or when any item's
    // control differs. The order of the tests matters: the last one dereferences the toolbar and
    // is reached only when it is not null. m_xShown keeps the earlier toolbar alive, so a new one
    // cannot have the same address and pass for it.
    if (!shown.toolbar.is() || shown.toolbar.get() != m_xShown.get() ||
        controlsOf(*shown.toolbar.get()) != m_aShownControls) {
        // Runs before m_xShown is replaced, because the old widgets and refreshers still point to
        // controls of the old toolbar.
        discardItems();
        m_xShown = shown.toolbar;
        if (m_xShown.is())
            rebuild(*m_xShown.get());
    }
    setVisible(shown.toolbar.is() && shown.visible);
    // Runs after any rebuild, since new items are created without their enabled and checked state
    // and receive it here.
    for (const auto& refresher : m_aRefreshers)
        refresher();
}

void ToolbarView::stop() {
    discardItems();
    m_xShown.clear();
    m_xFrame.clear();
}

void ToolbarView::discardItems() {
    // The search views are told to stop while their pointers are still known; the widgets
    // themselves live on until their actions are deleted by the event loop.
    if (m_pSearchBox)
        m_pSearchBox->stop();
    if (m_pSearchButton)
        m_pSearchButton->stop();
    m_pSearchBox = nullptr;
    m_pSearchButton = nullptr;
    // Refreshers capture plain pointers to actions, views and controls, so they have to go
    // together with the items; a later refresh() would otherwise call into deleted objects.
    m_aRefreshers.clear();
    m_aShownControls.clear();
    m_aHeldControls.clear();
    // Later, not now: the action a person triggered may be the one that set this off.
    for (QAction* pAction : actions()) {
        removeAction(pAction);
        pAction->deleteLater();
    }
}

// Finds an action by the command URL that addItem() or addButton() stored as its data. Separators
// and items without a control carry no data, so their commands yield null.
QAction* ToolbarView::actionOf(const char* pCommand) const {
    for (QAction* pAction : actions())
        if (pAction->data().toString() == QLatin1String(pCommand))
            return pAction;
    return nullptr;
}

std::vector<const wb::ToolbarControl*> ToolbarView::controlsOf(const wb::Toolbar& toolbar) {
    std::vector<const wb::ToolbarControl*> controls;
    // An item without a control adds a null entry, which keeps the list in step with the items.
    // When a control later appears for it, the list goes from {A, null} to {A, B} and refresh()
    // rebuilds.
    for (const wb::ToolbarItem& item : toolbar.items())
        controls.push_back(toolbar.controls().find(wb::commandOf(item)));
    return controls;
}

void ToolbarView::rebuild(const wb::Toolbar& toolbar) {
    m_aShownControls = controlsOf(toolbar);
    for (const wb::ToolbarItem& item : toolbar.items())
        addItem(item, toolbar.controls());
}

void ToolbarView::addItem(const wb::ToolbarItem& item, const wb::ToolbarControls& controls) {
    const wb::ToolbarItemFields fields = wb::readToolbarItemFields(item);
    if (fields.type == wb::ITEM_TYPE_SEPARATOR) {
        addSeparator();
        return;
    }
    wb::ToolbarControl* pControl = controls.find(fields.commandUrl);
    if (!pControl) {
        // Without a control there is nothing to forward input to, so the name is shown as a
        // permanently disabled action and no refresher is added for it.
        addAction(toQString(workbench_session::shownNameOf(fields)))->setEnabled(false);
        return;
    }
    QAction* pAction = nullptr;
    if (auto* pBox = dynamic_cast<wb::SearchBox*>(pControl)) {
        m_pSearchBox = new SearchBoxView(Reference<wb::SearchBox>(pBox), m_aAfterInput, this);
        pAction = addWidget(m_pSearchBox);
        m_aRefreshers.push_back([pView = m_pSearchBox] { pView->refresh(); });
    } else if (auto* pButton = dynamic_cast<wb::SearchButton*>(pControl)) {
        m_pSearchButton =
            new SearchButtonView(Reference<wb::SearchButton>(pButton), m_aAfterInput, this);
        pAction = addWidget(m_pSearchButton);
        m_aRefreshers.push_back([pView = m_pSearchButton] { pView->refresh(); });
    } else {
        addButton(*pControl, workbench_session::shownNameOf(fields));
        return;
    }
    pAction->setData(toQString(fields.commandUrl));
}

void ToolbarView::addButton(wb::ToolbarControl& control, const OUString& name) {
    QAction* pAction = addAction(toQString(name));
    pAction->setData(toQString(control.commandUrl()));
    pAction->setToolTip(toQString(name));
    const QIcon icon = commandIcon(m_pContext, m_aModule, control.commandUrl());
    if (!icon.isNull())
        pAction->setIcon(icon);
    auto* pButton = dynamic_cast<wb::ToolbarButton*>(&control);
    const bool bToggle = pButton && workbench_session::showsPressed(*pButton);
    pAction->setCheckable(bToggle);
    // Must come before the connect below, which captures the new size as this button's place: the
    // third button gets nHeld 3 and later looks in slot 2.
    m_aHeldControls.emplace_back(&control);
    // The toolbar holds the button for as long as the action is shown; once it is discarded,
    // a late trigger finds no button.
    if (pButton)
        connect(
            pAction, &QAction::triggered, this, [this, pButton, nHeld = m_aHeldControls.size()] {
                // After a rebuild the list may be shorter or hold other controls, so both the size
                // and the pointer are compared before pButton is used.
                if (m_aHeldControls.size() < nHeld || m_aHeldControls[nHeld - 1].get() != pButton)
                    return;
                pButton->click();
                m_aAfterInput();
            });
    m_aRefreshers.push_back([pAction, pControl = &control] {
        // setEnabled and setChecked emit signals of their own; blocking them keeps a refresh from
        // looking like input to whoever listens to the action. Qt flips a checkable action before
        // triggered fires, and this puts back what the host says.
        const QSignalBlocker quiet(pAction);
        pAction->setEnabled(!isGreyed(*pControl));
        pAction->setChecked(pControl->isChecked());
    });
}

} // namespace workbench_desktop
