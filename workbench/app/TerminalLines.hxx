// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "LineSource.hxx"

#include <csignal>

namespace workbench_app {

/// Lines a person types at a terminal, with line editing, a history of earlier lines and Tab
/// completion of command names and their arguments (libedit's readline interface). The line
/// editor runs in the person's character set when it is UTF-8, in C.UTF-8 otherwise, so every
/// character typed arrives. Ctrl-C discards the line being typed and gives a fresh prompt, as
/// shells do; Ctrl-D on an empty line ends the input.
class TerminalLines final : public LineSource {
public:
    TerminalLines();
    ~TerminalLines() override;
    TerminalLines(const TerminalLines&) = delete;
    TerminalLines& operator=(const TerminalLines&) = delete;

    std::optional<std::string> nextLine() override;
    bool isInteractive() const override { return true; }
    void offerArguments(ArgumentLookup lookup) override;

private:
    struct sigaction m_aInterruptBefore;
};

} // namespace workbench_app
