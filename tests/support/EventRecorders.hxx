// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/document/XEventListener.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XFrameActionListener.hxx>

#include <string>
#include <vector>

namespace events_test {

/// Writes down the frame actions it hears, and whether it was told `disposing`.
class FrameActionRecorder : public vost::WeakImplHelper1<vost::XFrameActionListener> {
public:
    void frameAction(const vost::FrameActionEvent& rEvent) override {
        actions.push_back(rEvent.Action);
        // One event whose source is not its frame turns this false for good. It is also true when
        // no event came, so it says something only together with actions.
        sourcesAreTheFrame =
            sourcesAreTheFrame && rEvent.Source == vost::Reference<vost::XInterface>(rEvent.Frame);
        lastFrame = rEvent.Frame;
    }
    void disposing(const vost::EventObject&) override { ++disposings; }

    std::vector<vost::FrameAction> actions;
    bool sourcesAreTheFrame = true;
    // Null until an action is heard; after that the recorder holds a reference to the frame of the
    // latest one.
    vost::Reference<vost::XFrame> lastFrame;
    // A count and not a flag, so that a test can tell a repeated disposing from a single one.
    int disposings = 0;
};

/// Writes down the names of the document events it hears, checking their source.
class DocumentEventRecorder : public vost::WeakImplHelper1<vost::document::XEventListener> {
public:
    explicit DocumentEventRecorder(vost::Reference<vost::XInterface> xExpectedSource)
        : m_xExpectedSource(std::move(xExpectedSource)) {}

    void notifyEvent(const vost::document::EventObject& rEvent) override {
        // Recorded before the source is compared, so an event from a wrong source is listed too
        // and only clears the flag.
        names.push_back(rEvent.EventName.toUtf8());
        sourcesAreTheModel = sourcesAreTheModel && rEvent.Source == m_xExpectedSource;
    }
    void disposing(const vost::EventObject&) override { ++disposings; }

    std::vector<std::string> names;
    bool sourcesAreTheModel = true;
    int disposings = 0;

private:
    vost::Reference<vost::XInterface> m_xExpectedSource;
};

} // namespace events_test
