#pragma once

#include "LineSource.hxx"

namespace workbench_app {

/// Lines a person types at a terminal, with line editing, a history of earlier lines and Tab
/// completion of command names (libedit's readline interface).
class TerminalLines final : public LineSource {
public:
    TerminalLines();
    std::optional<std::string> nextLine() override;
    bool isInteractive() const override { return true; }
};

} // namespace workbench_app
