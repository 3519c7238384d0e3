// SPDX-License-Identifier: Apache-2.0
#include "LineSource.hxx"

namespace workbench_app {

std::optional<std::string> ScriptLines::nextLine() {
    std::string line;
    if (!std::getline(m_rIn, line))
        return std::nullopt;
    // getline drops only the '\n', so a script with CRLF line ends would leave its '\r' behind.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace workbench_app
