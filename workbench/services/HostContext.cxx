/*
 * Writes host calls and events to the shared journal; a call is recorded before its fault check,
 * so one that raises still shows up.
 */
#include "HostContext.hxx"

namespace workbench {

void HostContext::enter(HostOperation operation, std::string detail, std::string_view serviceName) {
    journal.record(std::string(operation.name()), std::move(detail));
    faults.check(operation.name(), serviceName);
}

void HostContext::note(HostEvent event, std::string detail) {
    journal.record(std::string(event.name()), std::move(detail));
}

} // namespace workbench
