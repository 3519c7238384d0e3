// SPDX-License-Identifier: Apache-2.0
#include "ToolbarControl.hxx"

#include "../../documents/frame/CommandUrl.hxx"

#include <vost/Exceptions.hxx>
#include <vost/frame/XControlNotificationListener.hxx>

#include <typeinfo>

namespace workbench {

using namespace vost;

// Ties a toolbar item to the dispatch object that serves its command. bind() finds that object
// through the frame and registers the control; status events then pass through statusChanged() to
// show(), which hands commands to the derived class's obey(). User actions go the other way,
// through dispatchCommand() and sendControlEvent(). Calls to the frame or the dispatch object can
// come back into the control before they return, so members are set before such calls and local
// references keep the objects alive during them.
ToolbarControl::ToolbarControl(std::shared_ptr<HostContext> context, ControlOperations operations,
                               const OUString& commandUrl, OUString label)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()),
      m_aOperations(operations), m_aURL(parseCommandUrl(commandUrl)), m_aLabel(std::move(label)) {}

bool ToolbarControl::showsSameItemAs(const ToolbarControl& rOther) const {
    return commandUrl() == rOther.commandUrl() && label() == rOther.label() && isSameKindAs(rOther);
}

bool ToolbarControl::isSameKindAs(const ToolbarControl& rOther) const {
    // Compares the dynamic types, so two objects match only when their most derived class is the
    // same.
    return typeid(*this) == typeid(rOther);
}

void ToolbarControl::bind(const Reference<XDispatchProvider>& xFrame) {
    unbind();
    m_xFrame = xFrame;
    const Reference<XDispatch> xDispatch = queryDispatch(xFrame);
    if (!xDispatch.is())
        return;
    // Ready before registering: the dispatch object tells the first state from inside the call.
    m_xDispatch = xDispatch;
    // Set before the call and not after it, or a first event that disables the control would be
    // overwritten.
    m_bEnabled = true;
    const Reference<XStatusListener> xSelf(this);
    if (!callOut("addStatusListener", [&] { xDispatch->addStatusListener(xSelf, m_aURL); })) {
        // The registration failed, so the control goes back to being unbound and disabled.
        m_xDispatch.clear();
        m_bEnabled = false;
    }
}

Reference<XDispatch> ToolbarControl::queryDispatch(const Reference<XDispatchProvider>& xFrame) {
    Reference<XDispatch> xDispatch;
    if (xFrame.is())
        callOut("queryDispatch", [&] { xDispatch = xFrame->queryDispatch(m_aURL, OUString(), 0); });
    return xDispatch;
}

void ToolbarControl::unbind() {
    // Taken out of the member before the call below, so an event sent while the listener is being
    // removed finds the control unbound and is ignored. The local reference keeps the object alive
    // until the call is over. The checked state stays as it was.
    const Reference<XDispatch> xDispatch = std::move(m_xDispatch);
    m_bEnabled = false;
    if (!xDispatch.is())
        return;
    const Reference<XStatusListener> xSelf(this);
    callOut("removeStatusListener", [&] { xDispatch->removeStatusListener(xSelf, m_aURL); });
}

void ToolbarControl::statusChanged(const FeatureStateEvent& event) {
    m_pContext->enter(m_aOwningThread, m_aOperations.statusChanged, commandUrl());
    const std::string why = show(event);
    if (!why.empty())
        m_pContext->note("ToolbarControl.ignored", commandUrl().toUtf8().append(" ").append(why));
}

void ToolbarControl::disposing(const EventObject& event) {
    m_pContext->enter(m_aOwningThread, m_aOperations.disposing, commandUrl());
    // Only the current dispatch object counts; a late notice from an earlier one must not end the
    // new binding. The listener is not removed, as its source is going away.
    if (m_xDispatch.is() && event.Source == m_xDispatch) {
        m_xDispatch.clear();
        m_bEnabled = false;
    }
}

std::string ToolbarControl::show(const FeatureStateEvent& event) {
    std::string why("statusChanged: ");
    if (!m_xDispatch.is())
        return why.append("the control is not bound");
    if (!(event.FeatureURL.Complete == m_aURL.Complete))
        return why.append("an event for ").append(event.FeatureURL.Complete.toUtf8());
    bool bChecked = false;
    ControlCommand command;
    // A boolean sets the checked state and a command goes to obey(). An event without a State
    // passes both tests and the one for other types, and changes only the enabled state.
    if (event.State.extract(bChecked))
        m_bChecked = bChecked;
    else if (event.State.extract(command)) {
        const std::string problem = obey(command);
        if (!problem.empty())
            return command.Command.toUtf8().append(": ").append(problem);
    } else if (event.State.hasValue())
        return why.append("a State of type ").append(event.State.getValueType().getName());
    // Last, so that every refusal above returns with the enabled state untouched.
    m_bEnabled = event.IsEnabled;
    return {};
}

std::string ToolbarControl::obey(const ControlCommand&) { return "not a command of this control"; }

bool ToolbarControl::dispatchCommand(const Sequence<PropertyValue>& lArgs) {
    // The frame is held weakly, so it may be gone while the dispatch object is still here; nothing
    // is sent then.
    if (!m_bEnabled || !m_xDispatch.is() || !m_xFrame.get().is())
        return false;
    // The dispatch may drop the toolbar and this control with it.
    const Reference<XStatusListener> xSelf(this);
    // A second reference, because unbinding during the dispatch clears the member while the object
    // is still running the call.
    const Reference<XDispatch> xDispatch = m_xDispatch;
    return callOut("dispatch", [&] { xDispatch->dispatch(m_aURL, lArgs); });
}

void ToolbarControl::sendControlEvent(const OUString& aEvent,
                                      const Sequence<NamedValue>& lInformation) {
    // The query gives an empty reference when the control is unbound or the dispatch object does
    // not take control events; the event is then dropped without a journal entry.
    const Reference<XControlNotificationListener> xListener(m_xDispatch, UNO_QUERY);
    if (!xListener.is())
        return;
    const ControlEvent event{m_aURL, aEvent, lInformation};
    callOut("controlEvent", [&] { xListener->controlEvent(event); });
}

template <class Call> bool ToolbarControl::callOut(std::string_view what, const Call& call) {
    try {
        call();
        return true;
    } catch (const Exception& e) {
        std::string detail = commandUrl().toUtf8();
        detail.append(" ").append(what).append(": ").append(e.Message.toUtf8());
        m_pContext->note("ToolbarControl.callFailed", std::move(detail));
        return false;
    }
}

} // namespace workbench
