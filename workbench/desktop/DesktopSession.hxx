// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "DesktopPrompts.hxx"
#include "HostNotices.hxx"

#include <DocumentKinds.hxx>
#include <HostSession.hxx>
#include <OpenedDocument.hxx>
#include <SessionOptions.hxx>

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace workbench_desktop {

class DesktopWindow;

/// One run of the desktop: the shared host session (the add-on installed), and a window per
/// document the person opens. Every person's input a view forwards ends in afterInput, which
/// draws every window anew once Qt is idle again: the host and the add-on may change any
/// window's toolbars, text and selection in answer to one action.
class DesktopSession {
public:
    /// Starts the host with the add-on and opens the options' files (or the default document);
    /// what goes wrong on the way is told through `prompts.warn`, and the session goes on.
    DesktopSession(const workbench_session::SessionOptions& options, DesktopPrompts prompts);
    /// Closes every window, then ends the host session.
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    workbench_session::HostSession& hostSession() { return m_aHostSession; }
    const std::vector<DesktopWindow*>& windows() const { return m_aWindows; }
    const DesktopPrompts& prompts() const { return m_aPrompts; }

    /// Opens a window of a new document of `kind`.
    DesktopWindow& openNew(const workbench_session::DocumentKind& kind);
    /// Opens the text file in a window; a file that cannot be opened is told, and none opens.
    DesktopWindow* openFile(const std::filesystem::path& file);
    /// Closes the window: the host closes its document, the window goes once Qt is idle.
    void close(DesktopWindow& window);

    /// Called once the last window has closed: the program ends then.
    void whenLastWindowCloses(std::function<void()> lastClosed) {
        m_aLastClosed = std::move(lastClosed);
    }

    /// A person's input reached the host: every window is drawn anew, once.
    void afterInput();
    /// Draws every window as the host has it now, and tells what the host told meanwhile.
    void refresh();

private:
    DesktopWindow& show(workbench_session::OpenedDocument document);
    void tellNotices();

    const workbench_session::SessionOptions m_aOptions;
    DesktopPrompts m_aPrompts;
    /// What the host session reports while it starts, told once it has.
    std::ostringstream m_aStartProblems;
    workbench_session::HostSession m_aHostSession;
    HostNotices m_aNotices;
    std::vector<DesktopWindow*> m_aWindows;
    int m_nUntitled = 0;
    bool m_bRefreshPosted = false;
    std::function<void()> m_aLastClosed;
    /// What posted refreshes run on: it goes with the session, and with it any still posted.
    QObject m_aRefreshTarget;
};

} // namespace workbench_desktop
