// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XModel.hxx>

#include <functional>
#include <mutex>
#include <vector>

namespace workbench {

struct HostContext;

/// One document event as the host itself sees it: with the window it happened in (empty
/// before the document has a view).
struct DocumentEvent {
    vost::OUString name;
    vost::Reference<vost::XModel> model;
    vost::Reference<vost::XFrame> frame;
};

/// The host's own listeners of every document's events, such as its job executor. They are
/// told after the document's listeners, outside the lock, from a copy of the list.
class DocumentEventHub {
public:
    /// The host's hub of document events.
    static DocumentEventHub& of(HostContext& rContext);

    using Subscriber = std::function<void(const DocumentEvent&)>;

    void subscribe(Subscriber subscriber);
    void broadcast(const DocumentEvent& rEvent) const;

private:
    /// Guards the subscribers: a document's first event comes on the thread that opened it.
    mutable std::mutex m_aMutex;
    std::vector<Subscriber> m_aSubscribers;
};

} // namespace workbench
