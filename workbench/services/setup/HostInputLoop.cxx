// SPDX-License-Identifier: Apache-2.0
#include "HostInputLoop.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

std::optional<std::string> failureOfPersonAction(HostContext& rHost, std::string_view what,
                                                 const std::function<void()>& action) {
    // As a toolkit's event loop does, the host first shows what other threads handed it, such
    // as windows of documents they opened.
    if (rHost.userInterface.isCurrent())
        rHost.userInterface.runHanded();
    try {
        action();
        return std::nullopt;
    } catch (const vost::Exception& e) {
        std::string aMessage = e.Message.toUtf8();
        rHost.note("Host.inputFailed", std::string(what) + ": " + aMessage);
        return aMessage;
    }
}

bool runPersonAction(HostContext& rHost, std::string_view what,
                     const std::function<void()>& action) {
    return !failureOfPersonAction(rHost, what, action);
}

} // namespace workbench
