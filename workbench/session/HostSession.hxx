// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "SessionOptions.hxx"

#include <services/component/ComponentLibrary.hxx>
#include <services/engines/SearchEngines.hxx>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace workbench_session {

/// Asks the person a message box's yes/no question (caption, message; UTF-8): true for Yes.
using AskYesNo = std::function<bool(const std::string& caption, const std::string& message)>;

/// The life of the stand-in host with the add-on that every front-end shares, the terminal's and
/// the desktop's: the constructor loads the add-on's library, sets the host up on the options'
/// files and profile and installs the add-on; the destructor ends the host, lets it go, checks
/// for leaks when asked, and only then unloads the library, so that nothing the add-on made
/// outlives its code. What it opens in windows is the front-end's, and closed before.
class HostSession {
public:
    /// A library that cannot be loaded or installed is reported on `errors`; the host goes on
    /// without it. The host's message boxes ask through `askYesNo`.
    HostSession(const SessionOptions& options, AskYesNo askYesNo, std::ostream& errors);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    workbench::StandInHost& host() { return m_aHost; }
    bool hasAddon() const { return m_pLibrary != nullptr; }
    /// The host's options for the add-on's search engines; null without the add-on.
    workbench::SearchEngines* engines() { return m_pEngines.get(); }

private:
    void install();
    void endHost();

    const SessionOptions& m_rOptions;
    std::ostream& m_rErrors;
    std::unique_ptr<workbench::ComponentLibrary> m_pLibrary;
    workbench::StandInHost m_aHost;
    std::unique_ptr<workbench::SearchEngines> m_pEngines;
};

} // namespace workbench_session
