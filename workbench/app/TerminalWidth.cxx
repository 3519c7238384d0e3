// SPDX-License-Identifier: Apache-2.0
#include "TerminalWidth.hxx"

#include <cstdlib>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace workbench_app {

namespace {

// Finds the drawing width by asking the terminal on standard output, then the environment, and
// falling back on this default.
constexpr std::size_t DEFAULT_COLUMNS = 80;

/// COLUMNS when it holds a plausible width; 0 otherwise.
std::size_t columnsFromEnvironment() {
    const char* pColumns = std::getenv("COLUMNS");
    if (!pColumns)
        return 0;
    const std::string value = pColumns;
    // At most four digits, so std::stoul can neither fail nor overflow: "132" gives 132, while
    // "80x", "-5" and "10000" give 0, which the caller takes as no width.
    if (value.empty() || value.size() > 4 ||
        value.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoul(value);
}

} // namespace

std::size_t terminalColumns() {
    winsize size{};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    const std::size_t nColumns = columnsFromEnvironment();
    return nColumns > 0 ? nColumns : DEFAULT_COLUMNS;
}

} // namespace workbench_app
