// SPDX-License-Identifier: Apache-2.0
// A frame tells its frame action listeners what happens to its component and its activation.
#include <EventRecorders.hxx>

#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using events_test::FrameActionRecorder;
using testing_support::TestHost;

namespace {

using enum FrameAction;

/// Raises from every frame action it hears.
class RaisingListener : public WeakImplHelper1<XFrameActionListener> {
public:
    void frameAction(const FrameActionEvent&) override {
        throw RuntimeException("the listener fails");
    }
    void disposing(const EventObject&) override {}
};

/// A new frame with a recorder registered before it shows anything.
struct EmptyFrame {
    // The host is declared before the frame because the frame is built from its context. Members
    // are destroyed in reverse order, so the host also outlives the frame.
    TestHost host;
    Reference<Frame> frame = new Frame(host.host().context, "test");
    Reference<FrameActionRecorder> recorder = new FrameActionRecorder;
    EmptyFrame() { frame->addFrameActionListener(recorder); }
    // Disposing ends the frame even when a test stops early. A test that has closed the frame
    // itself disposes it a second time here.
    ~EmptyFrame() { frame->dispose(); }

    // Each call builds a new document and view and links them before the frame takes them. The
    // first call attaches a component; a later call replaces the one shown.
    void show(const char* pText) {
        Reference<TextDocument> xDocument(
            new TextDocument(host.host().context, {testing_support::u8(pText)}, {}, {}));
        Reference<TextController> xView(new TextController(xDocument));
        xDocument->connectController(Reference<XController>(xView));
        frame->setComponent(xView, xDocument->moduleIdentifier());
    }
};

TEST(FrameActions, ComponentAndActivationChangesInTheirOrder) {
    EmptyFrame scene;
    scene.show("first");
    scene.frame->activate();
    scene.frame->activate(); // has the focus already
    scene.frame->changeContext();
    scene.frame->deactivate();
    scene.frame->deactivate(); // has none
    scene.show("second");
    // Eight calls give six actions. The repeated activate and deactivate add none, and the second
    // show adds two: the old component is detached first, then the new one is announced as
    // reattached, not attached.
    EXPECT_EQ(
        scene.recorder->actions,
        (std::vector<FrameAction>{COMPONENT_ATTACHED, FRAME_ACTIVATED, CONTEXT_CHANGED,
                                  FRAME_DEACTIVATING, COMPONENT_DETACHING, COMPONENT_REATTACHED}));
    EXPECT_TRUE(scene.recorder->sourcesAreTheFrame);
    EXPECT_EQ(scene.recorder->lastFrame, Reference<XFrame>(scene.frame));
}

TEST(FrameActions, ClosingAnActiveWindowDeactivatesAndDetachesThenDisposesAndDrops) {
    EmptyFrame scene;
    scene.show("text");
    scene.frame->activate();
    scene.frame->dispose();
    // The frame gives up its activation before its component. Closing itself is no frame action:
    // listeners hear of it through disposing, counted below.
    EXPECT_EQ(scene.recorder->actions,
              (std::vector<FrameAction>{COMPONENT_ATTACHED, FRAME_ACTIVATED, FRAME_DEACTIVATING,
                                        COMPONENT_DETACHING}));
    EXPECT_EQ(scene.recorder->disposings, 1);
    EXPECT_EQ(scene.frame->frameActionListenerCount(), 0u);

    // Nothing more once the frame is gone; a late listener hears `disposing` at once.
    scene.frame->activate();
    Reference<FrameActionRecorder> late(new FrameActionRecorder);
    scene.frame->addFrameActionListener(late);
    EXPECT_EQ(late->disposings, 1);
    // The activate call after the dispose added no fifth action to the four heard before.
    EXPECT_EQ(scene.recorder->actions.size(), 4u);
    EXPECT_EQ(scene.frame->frameActionListenerCount(), 0u);
}

TEST(FrameActions, ARemovedListenerHearsNothingAndARaisingOneStopsNobody) {
    EmptyFrame scene;
    Reference<FrameActionRecorder> removed(new FrameActionRecorder);
    scene.frame->addFrameActionListener(Reference<XFrameActionListener>(new RaisingListener));
    scene.frame->addFrameActionListener(removed);
    scene.frame->removeFrameActionListener(removed);
    scene.show("text");
    EXPECT_TRUE(removed->actions.empty());
    EXPECT_EQ(scene.recorder->actions, std::vector<FrameAction>{COMPONENT_ATTACHED});
    // Showing the text causes one action, COMPONENT_ATTACHED, so the raising listener fails once
    // and the frame journals it once.
    EXPECT_EQ(scene.host.context().journal.count("Frame.listenerFailed"), 1u);
}

TEST(FrameActions, AWindowThatOpensIsAttachedAndActivatedAndLeavesNothingBehind) {
    const std::int64_t before = getLiveObjectCount();
    {
        TestHost host;
        TextWindow window = testing_support::openText(host.host(), {"text"});
        EXPECT_TRUE(window.frame->isActive());
        // Registered only after the window has opened, the recorder misses the attaching and
        // activating. That is why just the two closing actions are expected, and why isActive is
        // checked separately.
        Reference<FrameActionRecorder> recorder(new FrameActionRecorder);
        window.frame->addFrameActionListener(recorder);
        window.frame->dispose();
        EXPECT_EQ(recorder->actions,
                  (std::vector<FrameAction>{FRAME_DEACTIVATING, COMPONENT_DETACHING}));
    }
    EXPECT_EQ(getLiveObjectCount(), before);
}

} // namespace
