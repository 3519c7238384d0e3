// SPDX-License-Identifier: Apache-2.0
#pragma once

// A dispatch object and a frame of the tests' own: they record every call a toolbar control
// makes on them, in one log, and let a test send status events as a component does.

#include <RecordBuilders.hxx>
#include <TestHost.hxx>
#include <ToolbarResources.hxx>

#include <services/ui/controls/ToolbarControls.hxx>

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/frame/ControlCommand.hxx>
#include <vost/frame/XControlNotificationListener.hxx>
#include <vost/frame/XDispatchProvider.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace controls_testing {

using testing_support::SEARCH_TOOLBAR_URL;

inline vost::OUString ascii(const char* pText) { return vost::OUString::createFromAscii(pText); }

using testing_support::namedValue;

/// One call a control made: "queryDispatch", "addStatusListener", "removeStatusListener",
/// "dispatch" or "controlEvent", with the command URL it named.
struct Call {
    std::string what;
    vost::URL url;
    vost::Sequence<vost::PropertyValue> args;     // of "dispatch"
    vost::Sequence<vost::NamedValue> information; // of "controlEvent"
    std::string event;                            // of "controlEvent"
};
using CallLog = std::vector<Call>;

/// Holds its status listeners counted, as the add-on's registry does, so a control that is
/// never unbound stays alive in a cycle with it.
class RecordingDispatch
    : public vost::WeakImplHelper2<vost::XDispatch, vost::XControlNotificationListener> {
    using Base = vost::WeakImplHelper2<vost::XDispatch, vost::XControlNotificationListener>;

public:
    RecordingDispatch(CallLog& rLog, bool bTakesControlEvents = true)
        : m_rLog(rLog), m_bTakesControlEvents(bTakesControlEvents) {}

    vost::Any queryInterface(const vost::Type& type) override {
        if (!m_bTakesControlEvents && type == vost::typeOf<vost::XControlNotificationListener>())
            return vost::Any();
        return Base::queryInterface(type);
    }

    void dispatch(const vost::URL& aURL,
                  const vost::Sequence<vost::PropertyValue>& lArgs) override {
        if (onDispatch)
            onDispatch();
        // Recorded after the reaction, so a control that died in it is read here.
        record("dispatch", aURL).args = lArgs;
    }
    void addStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                           const vost::URL& aURL) override {
        record("addStatusListener", aURL);
        if (failAdding)
            throw vost::RuntimeException(ascii("no listeners today"));
        listeners.push_back({xControl, aURL.Complete});
        if (onAdd)
            onAdd(xControl, aURL);
    }
    void removeStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                              const vost::URL& aURL) override {
        record("removeStatusListener", aURL);
        std::erase_if(listeners, [&](const Listener& listener) {
            return listener.control == xControl && listener.url == aURL.Complete;
        });
    }
    void controlEvent(const vost::ControlEvent& event) override {
        Call& call = record("controlEvent", event.aURL);
        call.event = event.Event.toUtf8();
        call.information = event.aInformation;
    }

    /// A status event for `commandUrl` as a component sends it: Source, FeatureURL, state.
    vost::FeatureStateEvent event(const char* pCommandUrl, bool bEnabled, vost::Any state) {
        vost::FeatureStateEvent event;
        event.Source = vost::Reference<vost::XInterface>(static_cast<vost::XDispatch*>(this));
        event.FeatureURL.Complete = ascii(pCommandUrl);
        event.FeatureURL.Main = event.FeatureURL.Complete;
        event.IsEnabled = bEnabled;
        event.State = std::move(state);
        return event;
    }
    /// Tells `event` to every listener registered for its command.
    void send(const vost::FeatureStateEvent& event) {
        const auto aListeners = listeners;
        for (const Listener& listener : aListeners)
            if (listener.url == event.FeatureURL.Complete)
                listener.control->statusChanged(event);
    }
    void sendCommand(const char* pCommandUrl, const char* pCommand,
                     std::initializer_list<vost::NamedValue> arguments, bool bEnabled = true) {
        send(event(pCommandUrl, bEnabled,
                   vost::Any(vost::ControlCommand{ascii(pCommand), arguments})));
    }

    struct Listener {
        vost::Reference<vost::XStatusListener> control;
        vost::OUString url;
    };
    std::vector<Listener> listeners;
    std::function<void()> onDispatch;
    std::function<void(const vost::Reference<vost::XStatusListener>&, const vost::URL&)> onAdd;
    bool failAdding = false;

private:
    Call& record(const char* pWhat, const vost::URL& aURL) {
        m_rLog.push_back(Call{pWhat, aURL, {}, {}, {}});
        return m_rLog.back();
    }

    CallLog& m_rLog;
    const bool m_bTakesControlEvents;
};

/// A frame that hands out one dispatch object for every "vnd.qir.search:" command and none for
/// anything else, as a frame with the add-on's protocol handler does.
class RecordingFrame : public vost::WeakImplHelper1<vost::XDispatchProvider> {
public:
    RecordingFrame(CallLog& rLog, vost::Reference<RecordingDispatch> xDispatch)
        : m_rLog(rLog), m_xDispatch(std::move(xDispatch)) {}

    vost::Reference<vost::XDispatch> queryDispatch(const vost::URL& aURL, const vost::OUString&,
                                                   std::int32_t) override {
        m_rLog.push_back(Call{"queryDispatch", aURL, {}, {}, {}});
        if (!aURL.Protocol.equalsAscii("vnd.qir.search:"))
            return {};
        return vost::Reference<vost::XDispatch>(m_xDispatch.get());
    }
    vost::Sequence<vost::Reference<vost::XDispatch>>
    queryDispatches(const vost::Sequence<vost::DispatchDescriptor>&) override {
        return {};
    }

private:
    CallLog& m_rLog;
    vost::Reference<RecordingDispatch> m_xDispatch;
};

/// The item records of the add-on's search toolbar, a separator and a host command.
inline std::vector<vost::Sequence<vost::PropertyValue>> searchToolbarItems() {
    auto item = [](const char* pUrl, const char* pControlType) {
        std::vector<vost::PropertyValue> properties;
        properties.push_back({ascii("CommandURL"), 0, vost::Any(ascii(pUrl))});
        properties.push_back({ascii("Type"), 0, vost::Any(std::int16_t(0))});
        properties.push_back({ascii("Label"), 0, vost::Any(ascii(pUrl))});
        if (pControlType)
            properties.push_back({ascii("ControlType"), 0, vost::Any(ascii(pControlType))});
        return vost::Sequence<vost::PropertyValue>(properties.data(),
                                                   static_cast<std::int32_t>(properties.size()));
    };
    vost::Sequence<vost::PropertyValue> separator{
        {ascii("CommandURL"), 0, vost::Any(vost::OUString())},
        {ascii("Type"), 0, vost::Any(std::int16_t(1))}};
    return {item("vnd.qir.search:SearchLogo", "ImageButton"),
            item("vnd.qir.search:SearchText", "Combobox"),
            separator,
            item("vnd.qir.search:SearchExecute", "DropdownButton"),
            item("vnd.qir.search:ToggleTrevikBar", "ToggleButton"),
            item(".kiv:Zoom", nullptr)};
}

inline constexpr const char* LOGO = "vnd.qir.search:SearchLogo";
inline constexpr const char* SEARCH_TEXT = "vnd.qir.search:SearchText";
inline constexpr const char* SEARCH_EXECUTE = "vnd.qir.search:SearchExecute";
inline constexpr const char* TOGGLE = "vnd.qir.search:ToggleTrevikBar";
inline constexpr const char* ZOOM = ".kiv:Zoom";

/// A toolbar of the add-on's items bound through a RecordingFrame.
class ToolbarTest : public ::testing::Test {
protected:
    /// Binds the toolbar's controls, then forgets what binding called.
    void build() {
        controls.update(searchToolbarItems(), frame);
        log.clear();
    }
    template <class Control> Control& control(const char* pCommandUrl) {
        Control* pControl = controls.find<Control>(ascii(pCommandUrl));
        if (!pControl)
            throw std::logic_error(std::string("no such control: ") + pCommandUrl);
        return *pControl;
    }
    /// What the host journaled as `pEvent`, detail by detail.
    std::vector<std::string> journaled(const char* pEvent) {
        std::vector<std::string> details;
        for (const auto& entry : host.context().journal.entries(pEvent))
            details.push_back(entry.detail);
        return details;
    }

    testing_support::TestHost host;
    CallLog log;
    vost::Reference<RecordingDispatch> dispatch{new RecordingDispatch(log)};
    vost::Reference<RecordingFrame> frame{new RecordingFrame(log, dispatch)};
    workbench::ToolbarControls controls{host.host().context, ascii(SEARCH_TOOLBAR_URL)};
};

} // namespace controls_testing
