#include "HostInputLoop.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

bool runPersonAction(HostContext& rHost, std::string_view what,
                     const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const vost::Exception& e) {
        rHost.note("Host.inputFailed", std::string(what) + ": " + e.Message.toUtf8());
        return false;
    }
}

} // namespace workbench
