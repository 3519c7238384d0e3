// SPDX-License-Identifier: Apache-2.0
#include "DesktopSession.hxx"

#include "DesktopWindow.hxx"

#include <StartDocuments.hxx>
#include <TextFile.hxx>

#include <vost/Exceptions.hxx>

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace workbench_desktop {

namespace ws = workbench_session;

// Starts the host, turns opened documents into windows and keeps what they show in step with the
// host. Start documents, new documents and opened files come together in show(), which adds a
// window to m_aWindows; close() takes one out again. Input runs through afterInput(), which queues
// a refresh() of the windows followed by tellNotices(). Member order matters: the prompts and the
// problem stream must exist before the host session that uses them, and the notices need the
// running host.
DesktopSession::DesktopSession(const ws::SessionOptions& options, DesktopPrompts prompts)
    : m_aOptions(options), m_aPrompts(std::move(prompts)),
      m_aHostSession(m_aOptions, m_aPrompts.askYesNo, m_aStartProblems),
      m_aNotices(*m_aHostSession.host().context) {
    if (!m_aStartProblems.str().empty())
        m_aPrompts.warn(m_aStartProblems.str());
    ws::openStartDocuments(
        m_aOptions, m_aHostSession.host().context,
        [this](ws::OpenedDocument document) { show(std::move(document)); },
        [this](const std::string& problem) { m_aPrompts.warn(problem); });
    tellNotices();
}

DesktopSession::~DesktopSession() {
    // Cleared first, so that closing the last window here does not run the callback in the middle
    // of the teardown.
    m_aLastClosed = nullptr;
    while (!m_aWindows.empty())
        close(*m_aWindows.back());
    // The windows' widgets go before the add-on's library does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DesktopWindow& DesktopSession::show(ws::OpenedDocument document) {
    // Counts untitled documents only: the first becomes "Untitled 1".
    if (document.title.empty())
        document.title = "Untitled " + std::to_string(++m_nUntitled);
    auto* pWindow = new DesktopWindow(*this, std::move(document));
    m_aWindows.push_back(pWindow);
    pWindow->show();
    return *pWindow;
}

DesktopWindow& DesktopSession::openNew(const ws::DocumentKind& kind) {
    DesktopWindow& window = show(ws::openNewDocument(m_aHostSession.host().context, kind, ""));
    tellNotices();
    return window;
}

DesktopWindow* DesktopSession::openFile(const std::filesystem::path& file) {
    try {
        // openTextFile() throws before show() is reached, so a file it rejects leaves no window
        // behind.
        DesktopWindow& window = show(ws::openTextFile(m_aHostSession.host().context, file));
        tellNotices();
        return &window;
    } catch (const ws::TextFileError& error) {
        m_aPrompts.warn(error.what());
    } catch (const vost::Exception& error) {
        m_aPrompts.warn("opening " + file.string() +
                        ": the host failed: " + error.Message.toUtf8());
    }
    return nullptr;
}

void DesktopSession::close(DesktopWindow& window) {
    const auto it = std::find(m_aWindows.begin(), m_aWindows.end(), &window);
    if (it == m_aWindows.end())
        return;
    // Taken out of the list first: whatever closing it sets off finds a list without it.
    m_aWindows.erase(it);
    try {
        window.closeDocument();
    } catch (const vost::Exception& error) {
        m_aPrompts.warn("closing " + window.windowTitle().toStdString() +
                        ": the host failed: " + error.Message.toUtf8());
    }
    // Deferred because close() can run inside the window's own closeEvent(), which must return to
    // a living object.
    window.deleteLater();
    if (!m_aWindows.empty())
        m_aWindows.back()->activateDocument();
    else if (m_aLastClosed)
        m_aLastClosed();
}

void DesktopSession::afterInput() {
    // Ten keystrokes before Qt is idle still give one refresh.
    if (m_bRefreshPosted)
        return;
    m_bRefreshPosted = true;
    QMetaObject::invokeMethod(
        &m_aRefreshTarget, [this] { refresh(); }, Qt::QueuedConnection);
}

void DesktopSession::refresh() {
    // Cleared before drawing, so input that arrives while the windows are drawn posts another
    // refresh.
    m_bRefreshPosted = false;
    for (DesktopWindow* pWindow : m_aWindows)
        pWindow->refresh();
    tellNotices();
}

void DesktopSession::tellNotices() {
    // news() has already moved its read position, so a refresh that runs while a warning box is
    // open does not tell the same notice again.
    for (const HostNotices::Notice& notice : m_aNotices.news()) {
        if (notice.kind == HostNotices::Notice::Kind::Warning) {
            m_aPrompts.warn(notice.text);
            continue;
        }
        for (DesktopWindow* pWindow : m_aWindows)
            pWindow->showStatus(QString::fromStdString(notice.text));
    }
}

} // namespace workbench_desktop
