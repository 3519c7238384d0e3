// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "../frame/ListenerList.hxx"
#include "DocumentEventHub.hxx"

#include <vost/document/XEventListener.hxx>

namespace workbench {

/// The document event listeners of one model. `fire` journals the event as
/// "Document.event <name>", tells the model's listeners (Source = the model), then the host's
/// own (HostContext::documentEvents). A listener that raises is journaled as
/// "Document.listenerFailed" and the others are told all the same.
class DocumentEventBroadcaster {
public:
    void add(const vost::Reference<vost::document::XEventListener>& xListener) {
        m_aListeners.add(xListener);
    }
    void remove(const vost::Reference<vost::document::XEventListener>& xListener) {
        m_aListeners.remove(xListener);
    }
    std::size_t size() const { return m_aListeners.size(); }

    void fire(HostContext& rContext, const DocumentEvent& rEvent);
    /// At the model's end: tells the listeners `disposing` and drops them.
    void disposeAll(const vost::Reference<vost::XInterface>& xSource);

private:
    ListenerList<vost::document::XEventListener> m_aListeners;
};

/// Sends `pName` from the model `xModel` of this host, in window `xFrame`; nothing for any
/// other model.
void fireDocumentEvent(const vost::Reference<vost::XModel>& xModel, const char* pName,
                       const vost::Reference<vost::XFrame>& xFrame);

} // namespace workbench
