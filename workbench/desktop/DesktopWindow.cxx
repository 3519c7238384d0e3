// SPDX-License-Identifier: Apache-2.0
#include "DesktopWindow.hxx"

#include "ContextMenuView.hxx"
#include "DesktopSession.hxx"
#include "LayoutWatch.hxx"
#include "QtText.hxx"
#include "SearchBoxView.hxx"
#include "TextDocumentView.hxx"
#include "ToolbarView.hxx"

#include <DocumentKinds.hxx>
#include <ToolbarItemNames.hxx>

#include <services/configuration/UserSettings.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace workbench_desktop {

using namespace vost;
namespace wb = workbench;
namespace ws = workbench_session;

namespace {

/// How long a URL stays in the status bar.
constexpr int STATUS_MILLISECONDS = 10000;

// Builds one window over one host document and routes what a person does in it to the host. The
// constructor makes the toolbars before the menus, since the View menu reads their titles, and
// registers a LayoutWatch last. Toolbars, text view and layout events report to
// DesktopSession::afterInput(), whose later refresh() redraws the window. Closing goes from
// closeEvent() to the session and back into closeDocument(), which detaches the watch and the
// views before the document is closed.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

DesktopWindow::DesktopWindow(DesktopSession& session, ws::OpenedDocument document)
    : m_rSession(session), m_aDocument(std::move(document)) {
    setWindowTitle(toQString(m_aDocument.title));
    const auto context = m_rSession.hostSession().host().context;
    const auto afterInput = [this] { m_rSession.afterInput(); };
    m_pMainToolbar = new ToolbarView(
        QStringLiteral("Standard"), context, m_aDocument.frame,
        wb::ModuleToolbarStore::mainToolbarOf(OUString::fromUtf8(m_aDocument.module)),
        m_aDocument.module, afterInput, this);
    m_pSearchToolbar = new ToolbarView(QStringLiteral("Search"), context, m_aDocument.frame,
                                       OUString(workbench_session::SEARCH_TOOLBAR),
                                       m_aDocument.module, afterInput, this);
    addToolBar(Qt::TopToolBarArea, m_pMainToolbar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_pSearchToolbar);
    setCentralWidget(documentWidget());
    addMenus();
    statusBar()->showMessage(QStringLiteral("Ready"));
    // A frame without a layout manager gets no watch; m_xLayoutWatch then stays empty and
    // closeDocument() skips it.
    if (const Reference<wb::LayoutManager> xLayout = wb::ownLayoutManager(m_aDocument.frame);
        xLayout.is()) {
        // Reports through the queued afterInput, so several toolbars shown or hidden in one go
        // cost one redraw, and no drawing happens inside the host's event call.
        m_xLayoutWatch = new LayoutWatch(xLayout, afterInput);
        xLayout->addLayoutManagerEventListener(
            Reference<XLayoutManagerListener>(m_xLayoutWatch.get()));
    }
    resize(760, 480);
}

// DesktopSession::close() calls closeDocument() as well, so that method has to bear a second run.
// The toolbars and the text view are child widgets, deleted by the base class after this body, and
// can still be used here.
DesktopWindow::~DesktopWindow() { closeDocument(); }

QWidget* DesktopWindow::documentWidget() {
    // Only a document with a text view gets the editing widget; for others m_pTextView stays null,
    // which refresh() and closeDocument() check.
    if (m_aDocument.textView.is()) {
        m_pTextView = new TextDocumentView(
            m_aDocument.textDocument, m_aDocument.textView,
            [this](const QPoint& position) { openContextMenu(position); },
            [this] { m_rSession.afterInput(); }, this);
        return m_pTextView;
    }
    auto* pContent = new QPlainTextEdit(this);
    pContent->setReadOnly(true);
    pContent->setPlainText(QString::fromStdString(joinedLines(m_aDocument.contentLines)));
    return pContent;
}

void DesktopWindow::addMenus() {
    addFileMenu();
    addViewMenu();
    addLanguageMenu();
}

void DesktopWindow::addFileMenu() {
    QMenu* pFile = menuBar()->addMenu(QStringLiteral("&File"));
    pFile->addAction(QStringLiteral("&Open Text File..."), QKeySequence::Open, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open Text File"));
        if (!file.isEmpty())
            m_rSession.openFile(file.toStdString());
    });
    QMenu* pNew = pFile->addMenu(QStringLiteral("&New"));
    for (const ws::DocumentKind& kind : ws::documentKinds()) {
        QString label = QString::fromUtf8(kind.description.data(),
                                          static_cast<qsizetype>(kind.description.size()));
        label[0] = label[0].toUpper();
        // Captures the kind by reference, so the list behind documentKinds() must outlive the
        // menu.
        pNew->addAction(label, this, [this, &kind] { m_rSession.openNew(kind); });
    }
    pFile->addSeparator();
    // Arrives in closeEvent(), the same path as the window's own close button.
    pFile->addAction(QStringLiteral("&Close Window"), QKeySequence::Close, this,
                     [this] { close(); });
}

void DesktopWindow::addViewMenu() {
    QMenu* pView = menuBar()->addMenu(QStringLiteral("&View"));
    const auto addToolbarEntry = [this, pView](ToolbarView* pToolbar) {
        QAction* pEntry = pView->addAction(pToolbar->windowTitle() + QStringLiteral(" Toolbar"));
        pEntry->setCheckable(true);
        // Read each time the menu opens, because the host can show or hide a toolbar without going
        // through this entry. isVisibleTo() leaves out whether the main window itself is shown.
        // setChecked() does not emit triggered, so nothing goes back to the host.
        connect(pView, &QMenu::aboutToShow, pEntry, [pEntry, pToolbar] {
            pEntry->setChecked(pToolbar->isVisibleTo(pToolbar->parentWidget()));
        });
        connect(pEntry, &QAction::triggered, this, [this, pToolbar](bool bShow) {
            // The widget is not hidden here: the layout manager takes the wish, and the refresh
            // posted below brings the toolbar up to date.
            if (const Reference<wb::LayoutManager> xLayout =
                    wb::ownLayoutManager(m_aDocument.frame);
                xLayout.is())
                xLayout->setVisibleAsUser(toOUString(pToolbar->objectName()), bShow);
            m_rSession.afterInput();
        });
    };
    addToolbarEntry(m_pMainToolbar);
    addToolbarEntry(m_pSearchToolbar);
    pView->addSeparator();
    // As a browser's search field is reached from the keyboard.
    pView->addAction(QStringLiteral("Go to the &Search Box"), QKeySequence(Qt::CTRL | Qt::Key_K),
                     this, [this] {
                         if (m_pSearchToolbar->searchBox() && m_pSearchToolbar->isVisible())
                             m_pSearchToolbar->searchBox()->setFocus(Qt::ShortcutFocusReason);
                     });
}

void DesktopWindow::addLanguageMenu() {
    QMenu* pLanguage = menuBar()->addMenu(QStringLiteral("&Language"));
    auto* pGroup = new QActionGroup(pLanguage);
    wb::HostContext& host = *m_rSession.hostSession().host().context;
    const std::string stored = wb::storedLocale(host);
    for (const std::string& language : wb::installedLanguages(host)) {
        QAction* pEntry = pLanguage->addAction(QString::fromStdString(language));
        pEntry->setCheckable(true);
        // A stored locale that matches no installed language leaves every entry unchecked.
        pEntry->setChecked(language == stored);
        pGroup->addAction(pEntry);
        connect(pEntry, &QAction::triggered, this, [this, language] {
            wb::HostContext& rHost = *m_rSession.hostSession().host().context;
            wb::setUserLocale(rHost, language);
            // With "en" running, choosing "de" tells that de comes with the next start, while
            // choosing "en" tells that it stays.
            const std::string running = wb::runningLanguage(rHost);
            showStatus(QString::fromStdString(
                language == running
                    ? "The host's language stays " + running + "."
                    : "The host's language is " + language +
                          " from the next start; until then it stays " + running + "."));
        });
    }
}

void DesktopWindow::refresh() {
    m_pMainToolbar->refresh();
    m_pSearchToolbar->refresh();
    if (m_pTextView)
        m_pTextView->refresh();
}

void DesktopWindow::showStatus(const QString& text) {
    statusBar()->showMessage(text, STATUS_MILLISECONDS);
}

void DesktopWindow::openContextMenu(const QPoint& globalPosition) {
    if (!m_aDocument.view.is())
        return;
    // The host gets the position relative to the central widget: with that widget's corner at
    // (100, 150) on screen, a click at (130, 170) becomes (30, 20).
    const QPoint local = centralWidget()->mapFromGlobal(globalPosition);
    std::optional<wb::ContextMenu> menu =
        wb::openContextMenu(m_aDocument.view, Point{local.x(), local.y()});
    if (!menu) {
        showStatus(QStringLiteral("No context menu: it was cancelled."));
        return;
    }
    QMenu shown(this);
    fillContextMenu(shown, *menu);
    // Blocks in its own event loop until the menu closes; the refresh is asked for afterwards,
    // whether or not an entry was chosen.
    shown.exec(globalPosition);
    m_rSession.afterInput();
}

void DesktopWindow::activateDocument() {
    if (m_aDocument.frame.is())
        m_aDocument.frame->activate();
}

void DesktopWindow::closeDocument() {
    // Stopped before anything else, so that toolbars hidden while the document closes post no
    // refresh. Clearing the reference makes a second call skip this step.
    if (m_xLayoutWatch.is()) {
        m_xLayoutWatch->stop();
        m_xLayoutWatch.clear();
    }
    m_pMainToolbar->stop();
    m_pSearchToolbar->stop();
    if (m_pTextView)
        m_pTextView->stop();
    m_aDocument.close();
    // Deletion is deferred, so the window is taken off the screen now.
    hide();
}

void DesktopWindow::closeEvent(QCloseEvent* pEvent) {
    pEvent->accept();
    m_rSession.close(*this);
}

void DesktopWindow::changeEvent(QEvent* pEvent) {
    // ActivationChange comes both when the window gains and when it loses activation; only gaining
    // it activates the frame.
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow())
        activateDocument();
    QMainWindow::changeEvent(pEvent);
}

} // namespace workbench_desktop
