/*
 * Turns a window reference into a short text: "none", the title in quotes, or a phrase for foreign
 * windows.
 */
#include "HostWindow.hxx"

namespace workbench {

using namespace vost;

std::string describeWindow(const Reference<XInterface>& xWindow) {
    if (!xWindow.is())
        return "none";
    const Reference<HostWindow> xHostWindow(xWindow, UNO_QUERY);
    if (!xHostWindow.is())
        return "a window of another toolkit";
    return "\"" + xHostWindow->title().toUtf8() + "\"";
}

} // namespace workbench
