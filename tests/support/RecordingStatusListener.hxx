// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XStatusListener.hxx>

#include <functional>
#include <string>
#include <vector>

namespace dispatch_test {

/// A toolbar item or menu entry as the host binds it: keeps every state it is told and, in a
/// shared log, its name, so that tests see the order in which several listeners were told.
/// An action given to it runs inside statusChanged, for tests of listeners that change the
/// registry while they are being told.
class RecordingStatusListener : public vost::WeakImplHelper1<vost::XStatusListener> {
public:
    explicit RecordingStatusListener(std::string aName = {},
                                     std::vector<std::string>* pOrderLog = nullptr)
        : m_aName(std::move(aName)), m_pOrderLog(pOrderLog) {}

    void statusChanged(const vost::FeatureStateEvent& rEvent) override {
        m_aEvents.push_back(rEvent);
        if (m_pOrderLog)
            m_pOrderLog->push_back(m_aName);
        if (m_aAction)
            m_aAction();
    }
    void disposing(const vost::EventObject&) override {}

    void setAction(std::function<void()> aAction) { m_aAction = std::move(aAction); }
    const std::vector<vost::FeatureStateEvent>& events() const { return m_aEvents; }
    std::size_t count() const { return m_aEvents.size(); }
    void clear() { m_aEvents.clear(); }

private:
    std::string m_aName;
    std::vector<std::string>* m_pOrderLog;
    std::vector<vost::FeatureStateEvent> m_aEvents;
    std::function<void()> m_aAction;
};

} // namespace dispatch_test
