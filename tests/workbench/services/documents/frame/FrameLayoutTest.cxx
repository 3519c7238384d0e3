// SPDX-License-Identifier: Apache-2.0
// A frame reaches its window's layout only through WindowLayout, made by whatever the host
// set in WindowLayouts: here a recording layout in a host without a user interface.
#include <services/core/HostContext.hxx>
#include <services/documents/frame/Frame.hxx>
#include <services/documents/frame/WindowLayout.hxx>

#include <vost/WeakImplHelper.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vost;
using namespace workbench;

namespace {

using Calls = std::vector<std::string>;

// One object plays both roles: the WindowLayout the frame drives and the XLayoutManager it
// publishes. Only calls to the WindowLayout side are noted, so the list shows what the frame
// itself asked for, in order.
class RecordingLayout : public WeakImplHelper2<XLayoutManager, WindowLayout> {
public:
    // The list is shared with the fixture, so it can still be read after the frame has released
    // the layout.
    explicit RecordingLayout(std::shared_ptr<Calls> calls) : m_pCalls(std::move(calls)) {}

    void attachModule(const Reference<XFrame>& xFrame, const OUString& rModule) override {
        m_pCalls->push_back("attach " + rModule.toUtf8() + (xFrame.is() ? " to a frame" : ""));
    }
    void detachModule() override { m_pCalls->push_back("detach"); }
    void rebindToolbarControls() override { m_pCalls->push_back("rebind"); }
    void dispose() override { m_pCalls->push_back("dispose"); }
    // Without events the layout gives out an empty reference, so the note tells which kind was
    // asked for and the frame gets no manager to publish.
    Reference<XLayoutManager> published(bool bWithoutEvents) override {
        m_pCalls->push_back(bWithoutEvents ? "published without events" : "published");
        return bWithoutEvents ? Reference<XLayoutManager>() : Reference<XLayoutManager>(this);
    }

    Reference<XUIElement> getElement(const OUString&) override { return {}; }
    void createElement(const OUString&) override {}
    bool showElement(const OUString&) override { return false; }
    bool hideElement(const OUString&) override { return false; }
    bool isElementVisible(const OUString&) override { return false; }

private:
    std::shared_ptr<Calls> m_pCalls;
};

class FrameLayoutTest : public ::testing::Test {
protected:
    FrameLayoutTest() {
        // The maker must be in place before a frame is constructed, since the frame asks for its
        // layout in its constructor. The members declared below are already initialised when this
        // body runs.
        WindowLayouts::of(*context).make = [this](const std::shared_ptr<HostContext>&) {
            calls->push_back("made");
            // The raw pointer holds no reference of its own; the Reference returned below keeps
            // the layout alive. The pointer is therefore good only as long as the frame holds the
            // layout.
            made = new RecordingLayout(calls);
            return Reference<WindowLayout>(made);
        };
    }

    std::shared_ptr<HostContext> context = std::make_shared<HostContext>(HostSetup{});
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    /// The layout made last; the frame holds it.
    RecordingLayout* made = nullptr;
};

// Without a view shown before (these frames show none), a second module is attached without a
// detach.
TEST_F(FrameLayoutTest, AFrameTellsItsLayoutWhatItShowsWhenToRebindAndWhenItCloses) {
    const Reference<Frame> xFrame(new Frame(context, "window"));
    xFrame->setComponent({}, "com.qir.vost.text.TextDocument");
    xFrame->setComponent({}, "com.qir.vost.sheet.SpreadsheetDocument");
    // Registering a protocol is enough to make the frame rebind its toolbar controls, even with an
    // empty provider.
    xFrame->registerProtocolHandler("vnd.example:", {});
    Reference<XLayoutManager> xPublished;
    ASSERT_TRUE(xFrame->getPropertyValue("LayoutManager") >>= xPublished);
    // The layout has two interface bases, each at its own address within the object. The casts
    // pick the matching base, so that the comparison is between the same kind of pointer.
    EXPECT_EQ(xPublished.get(), static_cast<XLayoutManager*>(made));
    EXPECT_EQ(xFrame->layout().get(), static_cast<WindowLayout*>(made));
    xFrame->dispose();

    // The layout is made and published once, while the frame is constructed; reading the
    // LayoutManager property later adds no second "published".
    EXPECT_EQ(
        *calls,
        (Calls{"made", "published", "attach com.qir.vost.text.TextDocument to a frame",
               "attach com.qir.vost.sheet.SpreadsheetDocument to a frame", "rebind", "dispose"}));
    EXPECT_FALSE(xFrame->layout().is());
}

TEST_F(FrameLayoutTest, TheFrameOptionsChooseWhichLayoutIsPublishedOrNone) {
    const struct {
        FrameLayout layout;
        Calls calls;
    } cases[] = {
        {FrameLayout::WithLayoutManager, {"made", "published"}},
        {FrameLayout::LayoutManagerWithoutEvents, {"made", "published without events"}},
        {FrameLayout::NoLayoutManager, {}},
    };
    for (const auto& c : cases) {
        // The cases share the fixture's list, so the notes of the previous frame, including its
        // "dispose", must go first.
        calls->clear();
        const Reference<Frame> xFrame(new Frame(context, "window", {c.layout}));
        EXPECT_EQ(*calls, c.calls);
        // Leaving out the events changes only what is published: the frame still has its layout.
        // Only NoLayoutManager leaves it without one, and then the maker is not called.
        EXPECT_EQ(xFrame->layout().is(), c.layout != FrameLayout::NoLayoutManager);
        xFrame->dispose();
    }
}

TEST_F(FrameLayoutTest, AHostWithoutAUserInterfaceMakesFramesWithoutALayout) {
    // This takes away the maker set by the fixture, so a recording layout can no longer be made
    // and the list must stay empty to the end.
    WindowLayouts::of(*context).make = nullptr;
    const Reference<Frame> xFrame(new Frame(context, "window"));
    EXPECT_FALSE(xFrame->layout().is());
    Reference<XLayoutManager> xPublished;
    // The result of the extraction is dropped on purpose, as it may fail when no layout is there;
    // what matters is that the reference stays empty.
    static_cast<void>(xFrame->getPropertyValue("LayoutManager") >>= xPublished);
    EXPECT_FALSE(xPublished.is());
    // Showing a module and closing must both work for a frame that has no layout to tell.
    xFrame->setComponent({}, "com.qir.vost.text.TextDocument");
    xFrame->dispose();
    EXPECT_TRUE(calls->empty());
}

} // namespace
