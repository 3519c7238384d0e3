// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace workbench_app {

/// Who answers the host's yes/no message boxes: the line `answer yes|no` given before the box
/// comes up, or else the person at the terminal (in a script: No).
class QueryBoxAnswers {
public:
    /// A script's boxes: each takes the answer given last with `give`, once; without one, No,
    /// the answer that changes nothing. Both are shown on `out`.
    explicit QueryBoxAnswers(std::ostream& out) : m_rOut(out) {}
    void give(bool bYes);
    /// Asks for a box with this caption and message: the answer kept, if any; else
    /// `pTerminal` reads the person's answer, or is null in a script.
    bool ask(const std::string& caption, const std::string& message, std::istream* pTerminal);

private:
    std::ostream& m_rOut;
    std::mutex m_aMutex;
    std::optional<bool> m_bNext;
};

} // namespace workbench_app
