// SPDX-License-Identifier: Apache-2.0
#include "HostWindow.hxx"

namespace workbench {

using namespace vost;

std::string describeWindow(const Reference<XInterface>& xWindow) {
    if (!xWindow.is())
        return "none";
    const Reference<HostWindow> xHostWindow(xWindow, UNO_QUERY);
    if (!xHostWindow.is())
        return "a window of another toolkit";
    // Appended, not joined with +: GCC 12 takes "\"" + std::string&& for an overlapping copy.
    std::string quoted(1, '"');
    quoted += xHostWindow->title().toUtf8();
    quoted += '"';
    return quoted;
}

} // namespace workbench
