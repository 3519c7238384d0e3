// SPDX-License-Identifier: Apache-2.0
#include "DocumentEventBroadcaster.hxx"
#include "DocumentEventHub.hxx"

#include "../frame/DocumentModel.hxx"

namespace workbench {

using namespace vost;

void DocumentEventBroadcaster::fire(HostContext& rContext, const DocumentEvent& rEvent) {
    rContext.note("Document.event", rEvent.name.toUtf8());
    const document::EventObject event{Reference<XInterface>(rEvent.model), rEvent.name};
    for (const Reference<document::XEventListener>& xListener : m_aListeners.snapshot()) {
        try {
            xListener->notifyEvent(event);
        } catch (const Exception& e) {
            // The document goes on whatever a listener does with the news.
            rContext.note("Document.listenerFailed", e.Message.toUtf8());
        }
    }
    DocumentEventHub::of(rContext).broadcast(rEvent);
}

void DocumentEventBroadcaster::disposeAll(const Reference<XInterface>& xSource) {
    tellDisposing(m_aListeners.takeAll(), xSource);
}

void fireDocumentEvent(const Reference<XModel>& xModel, const char* pName,
                       const Reference<XFrame>& xFrame) {
    // Every model of this host is a DocumentEventSource; the cast stays inside the host.
    if (auto* pSource = dynamic_cast<DocumentEventSource*>(xModel.get()))
        pSource->fireDocumentEvent(DocumentEvent{OUString::createFromAscii(pName), xModel, xFrame});
}

} // namespace workbench
