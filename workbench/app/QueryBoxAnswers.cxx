// SPDX-License-Identifier: Apache-2.0
#include "QueryBoxAnswers.hxx"

#include <istream>
#include <ostream>

namespace workbench_app {

namespace {

/// Asks until the person answers y or n; the end of input, or Ctrl-C, answers No.
bool askTerminal(std::ostream& out, std::istream& in) {
    for (std::string answer;;) {
        out << "  [y/n] " << std::flush;
        if (!std::getline(in, answer)) {
            // Interrupted, the stream is only failed: the next box asks again.
            in.clear();
            return false;
        }
        if (answer == "y" || answer == "yes")
            return true;
        if (answer == "n" || answer == "no")
            return false;
    }
}

} // namespace

void QueryBoxAnswers::give(bool bYes) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    m_bNext = bYes;
}

bool QueryBoxAnswers::ask(const std::string& caption, const std::string& message,
                          std::istream* pTerminal) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    m_rOut << "Message box \"" << caption << "\": " << message << "\n";
    if (pTerminal && !m_bNext)
        return askTerminal(m_rOut, *pTerminal);
    const bool bYes = m_bNext.value_or(false);
    m_bNext.reset();
    m_rOut << "  answered " << (bYes ? "Yes" : "No") << "\n";
    return bYes;
}

} // namespace workbench_app
