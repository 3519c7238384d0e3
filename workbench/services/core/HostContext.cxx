// SPDX-License-Identifier: Apache-2.0
#include "HostContext.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

// Passes host operations through one sequence: the thread check where an owner is given, then the
// journal, then the fault check. A call stopped in the thread check therefore leaves no entry,
// while one stopped by a fault does if calls are journalled.
void HostContext::enter(HostOperation operation, JournalDetail detail,
                        std::string_view serviceName) {
    if (setup.journalCalls)
        journal.recordListed(operation.name(), std::move(detail));
    faults.check(operation.name(), serviceName);
}

void HostContext::enter(const ThreadAffinity& owner, HostOperation operation, JournalDetail detail,
                        std::string_view serviceName) {
#ifndef NDEBUG
    requireOwningThread(owner, operation.name());
#else
    static_cast<void>(owner);
#endif
    enter(operation, std::move(detail), serviceName);
}

void HostContext::note(HostEvent event, JournalDetail detail) {
    journal.recordListed(event.name(), std::move(detail));
}

std::map<std::string, std::size_t> callsPerOperation(const Journal& rJournal) {
    std::map<std::string, std::size_t> calls;
    // Works on a copy of the entries still held, so dropped ones are not counted, and an operation
    // without entries gets no key.
    for (const Journal::Entry& entry : rJournal.entries())
        if (findHostOperation(entry.operation))
            ++calls[entry.operation];
    return calls;
}

std::shared_ptr<HostContext> liveHost(const std::weak_ptr<HostContext>& rHost) {
    std::shared_ptr<HostContext> pHost = rHost.lock();
    if (!pHost)
        throw vost::RuntimeException("the host has closed");
    return pHost;
}

} // namespace workbench
