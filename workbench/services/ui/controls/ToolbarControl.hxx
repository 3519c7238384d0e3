// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/frame/ControlCommand.hxx>
#include <vost/frame/XDispatchProvider.hxx>
#include <vost/frame/XStatusListener.hxx>

#include <memory>
#include <string>
#include <string_view>

namespace workbench {

/// The host operations through which a dispatch object reaches one kind of control.
struct ControlOperations {
    HostOperation statusChanged;
    HostOperation disposing;
};

/// A control on a toolbar, bound to its command as the host binds every toolbar item: it asks
/// the frame for the command's dispatch object, registers itself there as a status listener,
/// shows what the dispatch object reports, and dispatches the command when a person works it.
/// It holds the dispatch object counted and the frame weakly; the toolbar's owner holds it, and
/// unbinds it before letting it go, which ends the cycle through the dispatch object.
///
/// A control is disabled until a dispatch object serves its command. Each status event is
/// checked whole before any of it is shown: one the control cannot obey (an event for another
/// command or after unbinding, a State of a type it does not show, a command it does not know
/// or with wrong arguments) changes nothing and is journaled as "ToolbarControl.ignored". A
/// failing component must not break the host's toolbar, so what the frame or the dispatch
/// object raises when the control calls them is journaled as "ToolbarControl.callFailed" and
/// goes no further. It belongs to the host's user-interface thread (ThreadAffinity).
class ToolbarControl : public vost::WeakImplHelper1<vost::XStatusListener> {
public:
    const vost::OUString& commandUrl() const { return m_aURL.Complete; }
    const vost::OUString& label() const { return m_aLabel; }
    bool isEnabled() const { return m_bEnabled; }
    bool isChecked() const { return m_bChecked; }
    bool isBound() const { return m_xDispatch.is(); }
    /// Whether this control shows the item `rOther` shows: the same command, label and kind of
    /// control. Then either serves the item as well as the other, whatever each has been told.
    bool showsSameItemAs(const ToolbarControl& rOther) const;

    /// Parses the command URL, asks `xFrame` for its dispatch object (`queryDispatch`), then
    /// calls `addStatusListener(this, url)` on it. An earlier binding ends first.
    void bind(const vost::Reference<vost::XDispatchProvider>& xFrame);
    /// `removeStatusListener(this, url)` on the dispatch object, which the control then drops.
    void unbind();

    // XStatusListener: "<Kind>.statusChanged <url>".
    void statusChanged(const vost::FeatureStateEvent& event) final;
    // XEventListener: "<Kind>.disposing <url>". The dispatch object going away unbinds the control.
    void disposing(const vost::EventObject& event) final;

protected:
    ToolbarControl(std::shared_ptr<HostContext> context, ControlOperations operations,
                   const vost::OUString& commandUrl, vost::OUString label);

    /// Whether `rOther` is a control of the same kind: the same class, here.
    virtual bool isSameKindAs(const ToolbarControl& rOther) const;

    /// Obeys a control command; returns why it cannot, and leaves the control unchanged then.
    /// This kind knows no commands.
    virtual std::string obey(const vost::ControlCommand& command);

    /// Dispatches the command with `lArgs`. False, and nothing sent, while the control is
    /// disabled, unbound or without its frame, and when the dispatch object fails. Work the
    /// control does for the same action comes before: the dispatch may drop the toolbar.
    bool dispatchCommand(const vost::Sequence<vost::PropertyValue>& lArgs = {});
    /// Sends the control event `aEvent` to the dispatch object, if it takes control events.
    void sendControlEvent(const vost::OUString& aEvent,
                          const vost::Sequence<vost::NamedValue>& lInformation);

private:
    /// The dispatch object `xFrame` has for the command; empty when it has none or fails.
    vost::Reference<vost::XDispatch>
    queryDispatch(const vost::Reference<vost::XDispatchProvider>& xFrame);
    /// Shows `event`, or returns why it cannot.
    std::string show(const vost::FeatureStateEvent& event);
    /// Runs a call into the frame or the dispatch object; false when it raised a host exception.
    template <class Call> bool callOut(std::string_view what, const Call& call);

    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    const ControlOperations m_aOperations;
    const vost::URL m_aURL;
    const vost::OUString m_aLabel;
    vost::WeakReference<vost::XDispatchProvider> m_xFrame;
    vost::Reference<vost::XDispatch> m_xDispatch;
    bool m_bEnabled = false;
    bool m_bChecked = false;
};

} // namespace workbench
