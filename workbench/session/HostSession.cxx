// SPDX-License-Identifier: Apache-2.0
#include "HostSession.hxx"

#include "LeakCheck.hxx"

#include <services/core/InstallLayout.hxx>

#include <vost/Exceptions.hxx>

namespace workbench_session {

namespace {

/// A session runs for as long as a person likes; its journal keeps the newest entries.
constexpr std::size_t JOURNAL_CAPACITY = 10000;

workbench::HostSetup hostSetup(const SessionOptions& options, AskYesNo askYesNo) {
    workbench::HostSetup setup;
    setup.askYesNo = std::move(askYesNo);
    setup.programDir = options.programDir;
    setup.profileDir = options.profileDir;
    setup.installedConfigDirs = {options.hostConfigDir};
    setup.urlHandler = options.urlHandler;
    setup.journalCapacity = JOURNAL_CAPACITY;
    return setup;
}

void reportNotLoaded(const workbench::ComponentLoadError& error, std::ostream& out) {
    out << "The add-on is not loaded: " << error.what() << "\n"
        << "The workbench goes on without it.\n";
}

/// The add-on's library, or none when it cannot be loaded: the host goes on without it.
std::unique_ptr<workbench::ComponentLibrary> loadAddon(const SessionOptions& options,
                                                       std::ostream& out) {
    try {
        return workbench::ComponentLibrary::open(options.addonLibrary);
    } catch (const workbench::ComponentLoadError& error) {
        reportNotLoaded(error, out);
        return nullptr;
    }
}

} // namespace

// Keeps references to `options` and `errors`, so both must outlive the session: the destructor
// still reads the one and may write to the other.
HostSession::HostSession(const SessionOptions& options, AskYesNo askYesNo, std::ostream& errors)
    : m_rOptions(options), m_rErrors(errors), m_pLibrary(loadAddon(options, errors)) {
    workbench::HostSetup setup = hostSetup(options, std::move(askYesNo));
    // Has to come before the host is created, as the setup is moved into it.
    if (m_pLibrary)
        workbench::installComponentData(setup, options.addonDataDir);
    m_aHost = workbench::createStandInHost(std::move(setup));
    if (m_rOptions.onHostCreated)
        m_rOptions.onHostCreated(m_aHost);
    install();
    // Asked again because install() drops a library that fails to install.
    if (m_pLibrary)
        m_pEngines = std::make_unique<workbench::SearchEngines>(m_aHost.context);
}

HostSession::~HostSession() {
    endHost();
    if (m_rOptions.onHostEnded)
        m_rOptions.onHostEnded(m_aHost);
    // The engines were made on the host's context, so they go before the host does.
    m_pEngines.reset();
    m_aHost = {};
    if (m_rOptions.checkLeaksBeforeUnloading)
        checkLeaksNow();
    m_pLibrary.reset();
}

void HostSession::install() {
    if (!m_pLibrary)
        return;
    try {
        m_pLibrary->install(m_aHost);
    } catch (const workbench::ComponentLoadError& error) {
        reportNotLoaded(error, m_rErrors);
        m_pLibrary.reset();
    }
}

void HostSession::endHost() {
    if (!m_aHost.context)
        return;
    // Runs in the destructor, where an exception that got out would end the process.
    try {
        m_aHost.close();
    } catch (const vost::Exception& error) {
        m_rErrors << "error: ending the host: " << error.Message.toUtf8() << "\n";
    }
}

} // namespace workbench_session
