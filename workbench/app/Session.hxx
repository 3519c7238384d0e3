// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "QueryBoxAnswers.hxx"
#include "WorkbenchWindow.hxx"

#include <HostSession.hxx>
#include <OpenedDocument.hxx>
#include <SessionOptions.hxx>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace workbench_app {

/// One run of the workbench: a stand-in host with the add-on installed (HostSession), its
/// windows, and what the person has open in them. It ends as the host ends: every window
/// closes, then the host session ends.
class Session {
public:
    /// Sets the host up on the options' files and profile, loads and installs the add-on (a
    /// library that cannot be loaded is reported on `out`; the host goes on without it), then
    /// opens the files given or the default document. A file that cannot be opened is reported
    /// and counted as a failure. The drawing goes to `out`; refusals and the host's messages to
    /// `errors`.
    Session(const workbench_session::SessionOptions& options, std::ostream& out,
            std::ostream& errors);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const workbench_session::SessionOptions& options() const { return m_aOptions; }
    workbench::StandInHost& host() { return m_aHostSession.host(); }
    std::ostream& out() { return m_rOut; }
    std::ostream& errors() { return m_rErrors; }
    bool hasAddon() const { return m_aHostSession.hasAddon(); }
    QueryBoxAnswers& queryBoxAnswers() { return *m_pAnswers; }
    std::size_t startupFailures() const { return m_nStartupFailures; }
    /// The host's options for the add-on's search engines; CommandError without the add-on.
    workbench::SearchEngines& engines();

    /// Opens a new window and makes it the current one.
    WorkbenchWindow& addWindow(workbench_session::OpenedDocument document);
    /// The current window; CommandError when none is open.
    WorkbenchWindow& currentWindow();
    bool hasWindow() const { return m_nCurrent < m_aWindows.size(); }
    /// The window numbered `nNumber`; CommandError, listing the open ones, when there is none.
    WorkbenchWindow& window(int nNumber);
    void makeCurrent(const WorkbenchWindow& window);
    void closeWindow(const WorkbenchWindow& window);
    const std::vector<std::unique_ptr<WorkbenchWindow>>& windows() const { return m_aWindows; }
    /// The person wants to stop: no command runs after this one.
    void requestQuit() { m_bQuit = true; }
    bool quitRequested() const { return m_bQuit; }

private:
    void openStartDocuments();
    void closeAllWindows();
    /// A description of the open windows' numbers, for messages.
    std::string openNumbers() const;

    const workbench_session::SessionOptions m_aOptions;
    std::ostream& m_rOut;
    std::ostream& m_rErrors;
    /// Shared with the host's message boxes, which ask through it.
    std::shared_ptr<QueryBoxAnswers> m_pAnswers;
    workbench_session::HostSession m_aHostSession;
    std::vector<std::unique_ptr<WorkbenchWindow>> m_aWindows;
    std::size_t m_nCurrent = 0;
    int m_nLastNumber = 0;
    std::size_t m_nStartupFailures = 0;
    bool m_bQuit = false;
};

} // namespace workbench_app
