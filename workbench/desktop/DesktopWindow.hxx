// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <OpenedDocument.hxx>

#include <QMainWindow>

#include <vost/Reference.hxx>

namespace workbench_desktop {

class DesktopSession;
class LayoutWatch;
class TextDocumentView;
class ToolbarView;

/// One frame of the host as a main window, titled with its document's name: the module's main
/// toolbar and the add-on's search toolbar below it, as the host's layout manager shows them;
/// the document (running text editable, other kinds read-only); File, View and Language menus;
/// the status bar telling each URL the host handed to the URL handler.
class DesktopWindow final : public QMainWindow {
public:
    DesktopWindow(DesktopSession& session, workbench_session::OpenedDocument document);
    ~DesktopWindow() override;

    const workbench_session::OpenedDocument& document() const { return m_aDocument; }
    ToolbarView& mainToolbar() const { return *m_pMainToolbar; }
    ToolbarView& searchToolbar() const { return *m_pSearchToolbar; }
    /// Null for a document without running text.
    TextDocumentView* textView() const { return m_pTextView; }

    /// Draws the window as the host has it now.
    void refresh();
    void showStatus(const QString& text);
    /// The host's context menu of the view, shown at `globalPosition` until a person chooses
    /// from it or closes it.
    void openContextMenu(const QPoint& globalPosition);
    /// The window comes to the front: its frame is the host's active one.
    void activateDocument();
    /// The views let go of the host's objects, and the host closes the document.
    void closeDocument();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void addMenus();
    void addFileMenu();
    void addViewMenu();
    void addLanguageMenu();
    QWidget* documentWidget();

    DesktopSession& m_rSession;
    workbench_session::OpenedDocument m_aDocument;
    ToolbarView* m_pMainToolbar;
    ToolbarView* m_pSearchToolbar;
    TextDocumentView* m_pTextView = nullptr;
    vost::Reference<LayoutWatch> m_xLayoutWatch;
};

} // namespace workbench_desktop
