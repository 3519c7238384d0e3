// SPDX-License-Identifier: Apache-2.0
#include "Session.hxx"

#include "CommandError.hxx"
#include "DocumentKinds.hxx"
#include "LeakCheck.hxx"
#include "TextFile.hxx"
#include "VisibleText.hxx"

#include <services/core/InstallLayout.hxx>

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <iostream>

namespace workbench_app {

namespace {

/// A session runs for as long as a person likes; its journal keeps the newest entries.
constexpr std::size_t JOURNAL_CAPACITY = 10000;

// The yes/no callback holds its own shared pointer to the answers, so they live as long as the
// callback does, whichever of session and host goes first. In a scripted run the terminal pointer
// is null, which leaves no stream to put a question to.
workbench::HostSetup hostSetup(const SessionOptions& options,
                               const std::shared_ptr<QueryBoxAnswers>& pAnswers) {
    workbench::HostSetup setup;
    std::istream* pTerminal = options.scripted ? nullptr : &std::cin;
    setup.askYesNo = [pAnswers, pTerminal](const std::string& caption, const std::string& message) {
        return pAnswers->ask(caption, message, pTerminal);
    };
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
    // Only ComponentLoadError becomes a null result, which the later steps test for; any other
    // exception leaves the Session constructor.
    try {
        return workbench::ComponentLibrary::open(options.addonLibrary);
    } catch (const workbench::ComponentLoadError& error) {
        reportNotLoaded(error, out);
        return nullptr;
    }
}

} // namespace

// The library is opened among the initializers, before any host exists, because the host's setup
// depends on whether it was found. The body then makes the host, installs the add-on into it and
// opens the documents last, so that they meet a complete host.
Session::Session(const SessionOptions& options, std::ostream& out, std::ostream& errors)
    : m_aOptions(options), m_rOut(out), m_rErrors(errors),
      m_pAnswers(std::make_shared<QueryBoxAnswers>(out)), m_pLibrary(loadAddon(options, errors)) {
    workbench::HostSetup setup = hostSetup(options, m_pAnswers);
    // This must come before the host is created: the setup is moved into it on the next step and
    // cannot be added to afterwards.
    if (m_pLibrary)
        workbench::installComponentData(setup, options.addonDataDir);
    m_aHost = workbench::createStandInHost(std::move(setup));
    if (m_aOptions.onHostCreated)
        m_aOptions.onHostCreated(m_aHost);
    installAddon();
    // Tested a second time because installAddon drops the library when installing fails. Without
    // one, m_pEngines stays null and engines() refuses.
    if (m_pLibrary)
        m_pEngines = std::make_unique<workbench::SearchEngines>(m_aHost.context);
    openStartDocuments();
}

// The order runs from users to what they use: windows, host, search engines, the host's handles
// and last the library, whose code may be needed until the objects made from it are gone. Failures
// of the vost::Exception kind are reported by the two closing steps, so the later ones still run.
Session::~Session() {
    closeAllWindows();
    endHost();
    if (m_aOptions.onHostEnded)
        m_aOptions.onHostEnded(m_aHost);
    m_pEngines.reset();
    m_aHost = {};
    if (m_aOptions.checkLeaksBeforeUnloading)
        checkLeaksNow();
    m_pLibrary.reset();
}

void Session::installAddon() {
    if (!m_pLibrary)
        return;
    try {
        m_pLibrary->install(m_aHost);
    } catch (const workbench::ComponentLoadError& error) {
        // A library that opens but fails here is treated like one that never opened: reported,
        // then dropped, so that m_pLibrary is non-null only for an installed add-on.
        reportNotLoaded(error, m_rErrors);
        m_pLibrary.reset();
    }
}

void Session::openStartDocuments() {
    const std::vector<std::filesystem::path> files =
        m_aOptions.files.empty() ? std::vector{m_aOptions.defaultDocument} : m_aOptions.files;
    // One failure does not stop the others. With three files of which the second cannot be read,
    // the first and third become windows 1 and 2, the third is current and the failure count is 1.
    for (const std::filesystem::path& file : files) {
        try {
            addWindow(openTextFile(m_aHost.context, file));
        } catch (const TextFileError& error) {
            m_rErrors << "error: " << visibleText(error.what()) << "\n";
            ++m_nStartupFailures;
        } catch (const vost::Exception& error) {
            m_rErrors << "error: opening " << visibleText(file.string())
                      << ": the host failed: " << error.Message.toUtf8() << "\n";
            ++m_nStartupFailures;
        }
    }
}

workbench::SearchEngines& Session::engines() {
    if (!m_pEngines)
        throw CommandError("the add-on is not loaded, so there are no search engines to choose");
    return *m_pEngines;
}

// Numbers only go up and are not reused: after windows 1, 2 and 3, closing 2 and adding another
// gives 4, titled "Untitled 4" if it brought no title. Each window has its own heap allocation, so
// a reference to it stays valid while the list grows or shrinks around it.
WorkbenchWindow& Session::addWindow(WorkbenchWindow window) {
    window.number = ++m_nLastNumber;
    if (window.title.empty())
        window.title = "Untitled " + std::to_string(window.number);
    m_aWindows.push_back(std::make_unique<WorkbenchWindow>(std::move(window)));
    m_nCurrent = m_aWindows.size() - 1;
    return *m_aWindows.back();
}

WorkbenchWindow& Session::currentWindow() {
    if (!hasWindow())
        throw CommandError("no window is open; open one with `open KIND` or `load FILE`");
    return *m_aWindows[m_nCurrent];
}

// Looks for the number a person sees, not the position in the list; the two drift apart once a
// window is closed.
WorkbenchWindow& Session::window(int nNumber) {
    for (const auto& pWindow : m_aWindows)
        if (pWindow->number == nNumber)
            return *pWindow;
    throw CommandError("there is no window " + std::to_string(nNumber) + "; " + openNumbers());
}

void Session::makeCurrent(const WorkbenchWindow& window) {
    for (std::size_t i = 0; i < m_aWindows.size(); ++i)
        if (m_aWindows[i].get() == &window) {
            // The former window loses the focus before the new one gains it, and is left alone
            // when it is the same window. The index changes in between, so whatever the activation
            // sets off already finds the new current window. A window that is not in the list
            // changes nothing.
            if (i != m_nCurrent && hasWindow())
                m_aWindows[m_nCurrent]->frame->deactivate();
            m_nCurrent = i;
            window.frame->activate();
        }
}

void Session::closeWindow(const WorkbenchWindow& window) {
    const auto it = std::find_if(m_aWindows.begin(), m_aWindows.end(),
                                 [&](const auto& pWindow) { return pWindow.get() == &window; });
    if (it == m_aWindows.end())
        return;
    // Taken out of the list first: whatever closing it sets off finds a list without it.
    std::unique_ptr<WorkbenchWindow> pClosing = std::move(*it);
    m_aWindows.erase(it);
    // The last window in the list becomes current, whichever was current before. The index is set
    // before close() runs, so it is valid even if that throws.
    m_nCurrent = m_aWindows.empty() ? 0 : m_aWindows.size() - 1;
    // The window is destroyed when this method ends, also by an exception, so a caller must not
    // use its reference afterwards.
    pClosing->close();
    // The window that comes to the front gets the focus.
    if (hasWindow())
        m_aWindows[m_nCurrent]->frame->activate();
}

void Session::closeAllWindows() {
    // The host ends whatever fails on the way: each window is closed, come what may.
    while (!m_aWindows.empty()) {
        // The number is copied first because the window no longer exists when the handler runs.
        // The loop still ends after a failure, since closeWindow shortens the list before it
        // closes anything.
        const int nNumber = m_aWindows.back()->number;
        try {
            closeWindow(*m_aWindows.back());
        } catch (const vost::Exception& error) {
            m_rErrors << "error: closing window " << nNumber
                      << ": the host failed: " << error.Message.toUtf8() << "\n";
        }
    }
}

void Session::endHost() {
    if (!m_aHost.context)
        return;
    try {
        m_aHost.close();
    } catch (const vost::Exception& error) {
        m_rErrors << "error: ending the host: " << error.Message.toUtf8() << "\n";
    }
}

// Ends the refusal in window(): with 1 and 3 open, asking for 7 gives "there is no window 7; the
// open windows are 1, 3".
std::string Session::openNumbers() const {
    if (m_aWindows.empty())
        return "no window is open";
    std::string numbers;
    for (const auto& pWindow : m_aWindows)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(pWindow->number);
    return (m_aWindows.size() == 1 ? "the open window is " : "the open windows are ") + numbers;
}

} // namespace workbench_app
