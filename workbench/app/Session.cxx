// SPDX-License-Identifier: Apache-2.0
#include "Session.hxx"

#include "CommandError.hxx"
#include "VisibleText.hxx"

#include <StartDocuments.hxx>

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <iostream>

namespace workbench_app {

namespace {

workbench_session::AskYesNo askThrough(const workbench_session::SessionOptions& options,
                                       const std::shared_ptr<QueryBoxAnswers>& pAnswers) {
    std::istream* pTerminal = options.scripted ? nullptr : &std::cin;
    return [pAnswers, pTerminal](const std::string& caption, const std::string& message) {
        return pAnswers->ask(caption, message, pTerminal);
    };
}

} // namespace

Session::Session(const workbench_session::SessionOptions& options, std::ostream& out,
                 std::ostream& errors)
    : m_aOptions(options), m_rOut(out), m_rErrors(errors),
      m_pAnswers(std::make_shared<QueryBoxAnswers>(out)),
      m_aHostSession(m_aOptions, askThrough(m_aOptions, m_pAnswers), errors) {
    openStartDocuments();
}

Session::~Session() { closeAllWindows(); }

void Session::openStartDocuments() {
    m_nStartupFailures = workbench_session::openStartDocuments(
        m_aOptions, host().context,
        [this](workbench_session::OpenedDocument document) { addWindow(std::move(document)); },
        [this](const std::string& problem) {
            m_rErrors << "error: " << visibleText(problem) << "\n";
        });
}

workbench::SearchEngines& Session::engines() {
    workbench::SearchEngines* pEngines = m_aHostSession.engines();
    if (!pEngines)
        throw CommandError("the add-on is not loaded, so there are no search engines to choose");
    return *pEngines;
}

WorkbenchWindow& Session::addWindow(workbench_session::OpenedDocument document) {
    WorkbenchWindow window(std::move(document));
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

WorkbenchWindow& Session::window(int nNumber) {
    for (const auto& pWindow : m_aWindows)
        if (pWindow->number == nNumber)
            return *pWindow;
    throw CommandError("there is no window " + std::to_string(nNumber) + "; " + openNumbers());
}

void Session::makeCurrent(const WorkbenchWindow& window) {
    for (std::size_t i = 0; i < m_aWindows.size(); ++i)
        if (m_aWindows[i].get() == &window) {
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
    m_nCurrent = m_aWindows.empty() ? 0 : m_aWindows.size() - 1;
    pClosing->close();
    // The window that comes to the front gets the focus.
    if (hasWindow())
        m_aWindows[m_nCurrent]->frame->activate();
}

void Session::closeAllWindows() {
    // The host ends whatever fails on the way: each window is closed, come what may.
    while (!m_aWindows.empty()) {
        const int nNumber = m_aWindows.back()->number;
        try {
            closeWindow(*m_aWindows.back());
        } catch (const vost::Exception& error) {
            m_rErrors << "error: closing window " << nNumber
                      << ": the host failed: " << error.Message.toUtf8() << "\n";
        }
    }
}

std::string Session::openNumbers() const {
    if (m_aWindows.empty())
        return "no window is open";
    std::string numbers;
    for (const auto& pWindow : m_aWindows)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(pWindow->number);
    return (m_aWindows.size() == 1 ? "the open window is " : "the open windows are ") + numbers;
}

} // namespace workbench_app
