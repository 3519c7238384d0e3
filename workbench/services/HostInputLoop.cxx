/*
 * Runs an action on a person's behalf and turns a vost::Exception into a journal note and a
 * returned message. Other exception types pass through to the caller.
 */
#include "HostInputLoop.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

std::optional<std::string> failureOfPersonAction(HostContext& rHost, std::string_view what,
                                                 const std::function<void()>& action) {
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
    // An empty optional means success, so true is returned when nothing failed.
    return !failureOfPersonAction(rHost, what, action);
}

} // namespace workbench
