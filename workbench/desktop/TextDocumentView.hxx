// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/text/TextController.hxx>
#include <services/documents/text/TextDocument.hxx>

#include <QPlainTextEdit>

#include <functional>

namespace workbench_desktop {

/// The host's text document drawn as a plain text edit: its running text with the links drawn
/// as links, and its view's selection. Both ways: what a person types becomes an edit of the
/// host's text, and what they select the host's selection (so the add-on's selection tracking
/// sees it); what the host changes shows at the next refresh. A right click asks the window for
/// the host's context menu.
class TextDocumentView final : public QPlainTextEdit {
public:
    TextDocumentView(vost::Reference<workbench::TextDocument> xDocument,
                     vost::Reference<workbench::TextController> xView,
                     std::function<void(const QPoint&)> openContextMenu,
                     std::function<void()> afterInput, QWidget* pParent);
    /// Shows the host's text, links and selection as they are now.
    void refresh();
    /// The window closes: the view lets go of the host's document.
    void stop();

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    void showText();
    void showLinks();
    void showSelection();
    void edited(int nPosition, int nRemoved, int nAdded);
    void selected();

    vost::Reference<workbench::TextDocument> m_xDocument;
    vost::Reference<workbench::TextController> m_xView;
    std::function<void(const QPoint&)> m_aOpenContextMenu;
    std::function<void()> m_aAfterInput;
    /// Set while the view shows the host's state: what Qt reports then is no person's doing.
    bool m_bShowing = false;
};

} // namespace workbench_desktop
