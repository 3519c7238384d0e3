// SPDX-License-Identifier: Apache-2.0
#include "CommandArguments.hxx"

namespace workbench {

using namespace vost;

// Searches a command's arguments front to back by name and words the first failure, so that a
// control can return it as its answer to the command.
const NamedValue* CommandArguments::find(std::string_view name) const {
    for (const NamedValue& argument : m_lArguments)
        if (argument.Name.equalsAscii(name))
            return &argument;
    return nullptr;
}

bool CommandArguments::fail(std::string_view name, const std::string& what) {
    if (m_aProblem.empty())
        m_aProblem.append("argument \"").append(name).append("\" ").append(what);
    // Constant, so that read() records the problem and reports failure in one return statement.
    return false;
}

} // namespace workbench
