// SPDX-License-Identifier: Apache-2.0
#include "DocumentEventHub.hxx"

#include "../../core/HostContext.hxx"

namespace workbench {

// Keeps the host's subscribers in one list and runs them in the order they subscribed, on the
// thread that broadcasts.
DocumentEventHub& DocumentEventHub::of(HostContext& rContext) {
    return rContext.areas.of<DocumentEventHub>();
}

void DocumentEventHub::subscribe(Subscriber subscriber) {
    const std::lock_guard<std::mutex> guard(m_aMutex);
    m_aSubscribers.push_back(std::move(subscriber));
}

void DocumentEventHub::broadcast(const DocumentEvent& rEvent) const {
    std::vector<Subscriber> subscribers;
    {
        // The lock covers the copy only: a subscriber may subscribe another without deadlocking,
        // and the newcomer hears the next broadcast.
        const std::lock_guard<std::mutex> guard(m_aMutex);
        subscribers = m_aSubscribers;
    }
    for (const Subscriber& rSubscriber : subscribers)
        rSubscriber(rEvent);
}

} // namespace workbench
