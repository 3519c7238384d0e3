// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <RecordBuilders.hxx>
#include <TestHost.hxx>

#include <services/documents/frame/CommandUrl.hxx>
#include <services/documents/frame/DispatchHelper.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>

#include <vost/Exceptions.hxx>

#include <vost/LiveObjects.hxx>
#include <vost/frame/XDispatchHelper.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using testing_support::openText;
using testing_support::RecordingEventListener;
using testing_support::RecordingSelectionListener;
using testing_support::u8;

namespace {

class FrameTest : public ::testing::Test {
protected:
    testing_support::TestHost host;
};

/// A listener that keeps its frame alive, as the add-on's registry does, so that only the
/// frame's dispose can end the cycle.
class FrameHoldingListener : public WeakImplHelper1<XEventListener> {
public:
    explicit FrameHoldingListener(Reference<XFrame> xFrame) : m_xFrame(std::move(xFrame)) {}
    void disposing(const EventObject&) override { ++told; }
    int told = 0;

private:
    Reference<XFrame> m_xFrame;
};

TEST_F(FrameTest, DisposeTellsListenersWithTheFrameAsSourceThenDropsThem) {
    TextWindow window = openText(host.host(), {"hello world"});
    Reference<RecordingEventListener> first(new RecordingEventListener);
    Reference<RecordingEventListener> second(new RecordingEventListener);
    window.frame->addEventListener(first.get());
    window.frame->addEventListener(second.get());
    // The second listener is taken out and put back, so being told exactly once shows that the
    // removal left neither a duplicate nor a gap.
    window.frame->removeEventListener(second.get());
    window.frame->addEventListener(second.get());

    window.frame->dispose();
    // The repeated dispose is journaled but tells nobody again and does not close the view a
    // second time, as the counts below check.
    window.frame->dispose();

    ASSERT_EQ(first->sources.size(), 1u);
    EXPECT_TRUE(first->sources[0].get() == Reference<XFrame>(window.frame));
    EXPECT_EQ(second->sources.size(), 1u);
    EXPECT_EQ(window.frame->eventListenerCount(), 0u);
    // The one reference left is the test's own.
    EXPECT_EQ(first->getRefCount(), 1) << "the frame still holds its listener";
    EXPECT_FALSE(window.frame->getController().is());
    EXPECT_TRUE(window.view->isDisposed());
    EXPECT_TRUE(window.document->isDisposed());
    EXPECT_EQ(host.context().journal.count("Frame.dispose"), 2u) << "every call is journaled";
    EXPECT_EQ(host.context().journal.count("Controller.dispose"), 1u) << "closed only once";
}

TEST_F(FrameTest, ListenerAddedAfterDisposeIsToldAtOnceAndNotKept) {
    TextWindow window = openText(host.host(), {"text"});
    window.frame->dispose();
    Reference<RecordingEventListener> late(new RecordingEventListener);
    // The frame object still exists through the window, but it is closed: it tells the late
    // listener at once, with itself as the source, and keeps no reference to it.
    window.frame->addEventListener(late.get());
    ASSERT_EQ(late->sources.size(), 1u);
    EXPECT_TRUE(late->sources[0].get() == Reference<XFrame>(window.frame));
    EXPECT_EQ(late->getRefCount(), 1);
}

// Closing goes from the frame to its view. The selection listeners are told by the view, so the
// source is the controller and not the frame.
TEST_F(FrameTest, ClosingTheViewTellsItsSelectionListenersAndDropsThem) {
    TextWindow window = openText(host.host(), {"text"});
    Reference<RecordingSelectionListener> listener(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(listener.get());
    window.frame->dispose();
    ASSERT_EQ(listener->disposedBy.size(), 1u);
    EXPECT_TRUE(listener->disposedBy[0].get() == Reference<XController>(window.view));
    EXPECT_EQ(window.view->selectionListenerCount(), 0u);
    // The closed view also lets go of its model, which breaks the link between the two.
    EXPECT_FALSE(window.view->getModel().is());
}

TEST_F(FrameTest, ClosedWindowsFreeEverythingEvenThroughCycles) {
    const std::int64_t nBefore = getLiveObjectCount();
    {
        TextWindow text = openText(host.host(), {"hello world", "second paragraph"}, {}, {"logo"});
        SpreadsheetWindow sheet = openSpreadsheetWindow(host.host().context, {{u8("a"), u8("b")}});
        DrawingWindow drawing = openDrawingWindow(host.host().context, {u8("shape")});
        // The frame holds the listener and the listener holds the frame, a cycle that ends only
        // when dispose drops the listener.
        text.frame->addEventListener(new FrameHoldingListener(Reference<XFrame>(text.frame)));
        text.view->addSelectionChangeListener(new RecordingSelectionListener);
        text.view->selectRange(0, 5);
        // The selection and the cursor are held while the frames are disposed and released at the
        // end of the scope, so objects handed out earlier must not keep the document alive
        // afterwards.
        Any selection = text.view->getSelection();
        Reference<XTextCursor> xCursor = text.document->getText()->createTextCursorByRange(
            Reference<XTextRange>(text.document->getText()));
        // This shows that the counter does see these objects; otherwise equal counts at the end
        // would prove nothing.
        EXPECT_GT(getLiveObjectCount(), nBefore);
        for (Reference<Frame> xFrame : {text.frame, sheet.frame, drawing.frame})
            xFrame->dispose();
    }
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

TEST_F(FrameTest, TheControllerKnowsItsFrameAndModelAndTheModelItsController) {
    TextWindow window = openText(host.host(), {"text"});
    Reference<XController> xController = window.frame->getController();
    ASSERT_TRUE(xController.is());
    // Frame, controller and model must lead to one another whichever of them a caller starts from.
    EXPECT_TRUE(xController->getFrame() == Reference<XFrame>(window.frame));
    EXPECT_TRUE(xController->getModel() == Reference<XModel>(window.document));
    EXPECT_TRUE(window.document->getCurrentController() == xController);
    EXPECT_TRUE(window.frame->getContainerWindow().is());
    EXPECT_TRUE(moduleIdentifierOf(xController->getModel()) == u8(TEXT_DOCUMENT_MODULE));
}

TEST_F(FrameTest, OffersDispatchesOnlyForTheHostCommandsItsViewExecutes) {
    TextWindow window = openText(host.host(), {"text"});
    // A frame without a component has no view to execute a command, so it must refuse even one
    // that the text window accepts.
    Reference<Frame> emptyFrame(new Frame(host.host().context, "empty"));
    // A dispatch needs the host's protocol, a command the view executes, and a view. Each refusal
    // below lacks one of these: Bold is not executed, "vnd.qir.search:" is another protocol
    // despite the same path, and the empty frame has no view.
    EXPECT_TRUE(window.frame->queryDispatch(parseCommandUrl(".kiv:SetHyperlink"), "", 0).is());
    EXPECT_FALSE(window.frame->queryDispatch(parseCommandUrl(".kiv:Bold"), "", 0).is());
    EXPECT_FALSE(
        window.frame->queryDispatch(parseCommandUrl("vnd.qir.search:SetHyperlink"), "", 0).is());
    EXPECT_FALSE(emptyFrame->queryDispatch(parseCommandUrl(".kiv:SetHyperlink"), "", 0).is());
    EXPECT_FALSE(emptyFrame->getController().is());
}

// One URL and the parts it should split into. The protocol keeps its colon, arguments and mark
// lose their leading "?" and "#", and main is the URL without either.
struct UrlCase {
    const char* complete;
    const char* protocol;
    const char* path;
    const char* arguments;
    const char* mark;
    const char* main;
};

class CommandUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(CommandUrlTest, SplitsIntoTheUrlRecord) {
    const UrlCase& c = GetParam();
    const URL aURL = parseCommandUrl(u8(c.complete));
    EXPECT_EQ(aURL.Complete.toUtf8(), c.complete);
    EXPECT_EQ(aURL.Protocol.toUtf8(), c.protocol);
    EXPECT_EQ(aURL.Path.toUtf8(), c.path);
    EXPECT_EQ(aURL.Arguments.toUtf8(), c.arguments);
    EXPECT_EQ(aURL.Mark.toUtf8(), c.mark);
    EXPECT_EQ(aURL.Main.toUtf8(), c.main);
    // Command URLs name no server, so these two fields stay empty and zero in all cases.
    EXPECT_TRUE(aURL.Server.isEmpty());
    EXPECT_EQ(aURL.Port, 0);
}

// In "vnd.qir.search:SearchOnWeb?a=b#top" the path ends at "?", the arguments at "#", and the rest
// is the mark. In "x:y#m?n" the "#" comes first, so the later "?" belongs to the mark and there
// are no arguments. Without a colon the whole text is the path, and an empty URL gives empty
// parts.
INSTANTIATE_TEST_SUITE_P(Urls, CommandUrlTest,
                         ::testing::Values(UrlCase{".kiv:SetHyperlink", ".kiv:", "SetHyperlink", "",
                                                   "", ".kiv:SetHyperlink"},
                                           UrlCase{"vnd.qir.search:SearchOnWeb?a=b#top",
                                                   "vnd.qir.search:", "SearchOnWeb", "a=b", "top",
                                                   "vnd.qir.search:SearchOnWeb"},
                                           UrlCase{"x:y#m?n", "x:", "y", "", "m?n", "x:y"},
                                           UrlCase{"NoProtocol", "", "NoProtocol", "", "",
                                                   "NoProtocol"},
                                           UrlCase{"", "", "", "", "", ""}));

class DispatchHelperTest : public FrameTest {
protected:
    // Going through the factory also tests that the service name is registered; a failure gives an
    // empty reference.
    Reference<XDispatchHelper> createHelper() {
        return Reference<XDispatchHelper>(
            host.factory()->createInstance("com.qir.vost.frame.DispatchHelper"), UNO_QUERY);
    }
    static Sequence<PropertyValue> hyperlinkArguments(const char* text, const char* url) {
        return {testing_support::property("Hyperlink.Text", Any(u8(text))),
                testing_support::property("Hyperlink.URL", Any(u8(url)))};
    }
};

TEST_F(DispatchHelperTest, SetHyperlinkReplacesTheSelectionWithALinkAndJournalsTheCall) {
    TextWindow window = openText(host.host(), {"see hello world"});
    // Offsets 4 to 9 cover "hello" in "see hello world".
    window.view->selectRange(4, 9);
    Reference<XDispatchHelper> xHelper = createHelper();
    ASSERT_TRUE(xHelper.is());

    xHelper->executeDispatch(Reference<XDispatchProvider>(window.frame), ".kiv:SetHyperlink", "", 0,
                             hyperlinkArguments("Hallo", "https://example.org/q?x=1"));

    EXPECT_EQ(window.document->body().content().toUtf8(), "see Hallo world");
    ASSERT_EQ(window.document->body().hyperlinks().size(), 1u);
    const Hyperlink& link = window.document->body().hyperlinks()[0];
    // "Hallo" is as long as the word it replaces, so the link covers the same offsets. The
    // selection then shrinks to a cursor at 9, just behind the link.
    EXPECT_EQ(link.span, (TextSpan{4, 9}));
    EXPECT_EQ(link.url.toUtf8(), "https://example.org/q?x=1");
    EXPECT_EQ(window.view->selectedSpans(), (std::vector<TextSpan>{{9, 9}}));
    const auto entries = host.context().journal.entries("DispatchHelper.executeDispatch");
    // The entry is indexed next, so a wrong count has to stop the test here.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].detail, ".kiv:SetHyperlink [Hyperlink.Text=\"Hallo\", "
                                 "Hyperlink.URL=\"https://example.org/q?x=1\"]");
}

TEST_F(DispatchHelperTest, SetHyperlinkAtACursorOutsideWordsInsertsTheLinkText) {
    TextWindow window = openText(host.host(), {"a  b"});
    // Offset 2 lies between the two spaces and touches no word, so there is nothing to replace.
    // "XY" is inserted there and the link covers {2, 4}.
    window.view->placeCursor(2);
    createHelper()->executeDispatch(Reference<XDispatchProvider>(window.frame), ".kiv:SetHyperlink",
                                    "", 0, hyperlinkArguments("XY", "u:1"));
    EXPECT_EQ(window.document->body().content().toUtf8(), "a XY b");
    ASSERT_EQ(window.document->body().hyperlinks().size(), 1u);
    EXPECT_EQ(window.document->body().hyperlinks()[0].span, (TextSpan{2, 4}));
}

TEST_F(DispatchHelperTest, SetHyperlinkAtACursorInAWordWorksOnTheWord) {
    TextWindow window = openText(host.host(), {"say hello now"});
    // Offset 6 is inside "hello", which covers 4 to 9. The link text equals the word, so the
    // content stays the same and the span shows that the whole word was taken.
    window.view->placeCursor(6);
    createHelper()->executeDispatch(Reference<XDispatchProvider>(window.frame), ".kiv:SetHyperlink",
                                    "", 0, hyperlinkArguments("hello", "u:1"));
    EXPECT_EQ(window.document->body().content().toUtf8(), "say hello now");
    ASSERT_EQ(window.document->body().hyperlinks().size(), 1u);
    EXPECT_EQ(window.document->body().hyperlinks()[0].span, (TextSpan{4, 9}));
}

TEST_F(DispatchHelperTest, SetHyperlinkWithoutUrlOrOnAGraphicChangesNothing) {
    TextWindow window = openText(host.host(), {"hello"}, {}, {"logo"});
    window.view->selectRange(0, 5);
    // With text selected but no URL given, the command must neither replace the text nor make a
    // link.
    const PropertyValue onlyText = testing_support::property("Hyperlink.Text", Any(u8("x")));
    createHelper()->executeDispatch(Reference<XDispatchProvider>(window.frame), ".kiv:SetHyperlink",
                                    "", 0, {onlyText});
    // Here the arguments are complete, so the selected graphic is the only reason for nothing to
    // change.
    window.view->selectGraphic(0);
    createHelper()->executeDispatch(Reference<XDispatchProvider>(window.frame), ".kiv:SetHyperlink",
                                    "", 0, hyperlinkArguments("x", "u:1"));
    EXPECT_EQ(window.document->body().content().toUtf8(), "hello");
    EXPECT_TRUE(window.document->body().hyperlinks().empty());
}

TEST_F(DispatchHelperTest, UnknownCommandsAndMissingProvidersDoNothing) {
    TextWindow window = openText(host.host(), {"hello"});
    window.view->selectRange(0, 5);
    Reference<XDispatchHelper> xHelper = createHelper();
    xHelper->executeDispatch(Reference<XDispatchProvider>(window.frame), ".kiv:Unknown", "", 0,
                             hyperlinkArguments("x", "u:1"));
    // An empty provider is accepted: the helper journals the call and returns without raising.
    xHelper->executeDispatch(Reference<XDispatchProvider>(), ".kiv:SetHyperlink", "", 0,
                             hyperlinkArguments("x", "u:1"));
    // The helper journals both calls, but neither gets as far as a host command, since one has no
    // dispatch and the other no provider.
    EXPECT_EQ(host.context().journal.count("DispatchHelper.executeDispatch"), 2u);
    EXPECT_EQ(host.context().journal.count("HostCommand.dispatch"), 0u);
    EXPECT_EQ(window.document->body().content().toUtf8(), "hello");
}

TEST_F(DispatchHelperTest, AnArmedFaultRaisesBeforeAnythingIsDispatched) {
    TextWindow window = openText(host.host(), {"hello"});
    window.view->selectRange(0, 5);
    // The fault is armed under the name the helper uses in the journal, and it is raised in place
    // of the dispatch.
    host.context().faults.arm("DispatchHelper.executeDispatch", RuntimeException("down"));
    EXPECT_THROW(createHelper()->executeDispatch(Reference<XDispatchProvider>(window.frame),
                                                 ".kiv:SetHyperlink", "", 0,
                                                 hyperlinkArguments("x", "u:1")),
                 RuntimeException);
    // The selection and arguments would otherwise have made a link, so its absence shows that the
    // exception came before the document was touched.
    EXPECT_TRUE(window.document->body().hyperlinks().empty());
}

} // namespace
