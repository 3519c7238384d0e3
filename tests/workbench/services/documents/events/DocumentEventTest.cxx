// SPDX-License-Identifier: Apache-2.0
// Models tell their document events, in a real host's order, to their listeners and the host's.
#include <EventRecorders.hxx>

#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/documents/events/DocumentEventHub.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using events_test::DocumentEventRecorder;
using testing_support::TestHost;

namespace {

using Names = std::vector<std::string>;

/// The names of the document events the host journaled, oldest first.
Names journaledEvents(const HostContext& rContext) {
    Names names;
    for (const Journal::Entry& rEntry : rContext.journal.entries("Document.event"))
        names.push_back(rEntry.detail);
    return names;
}

/// Raises from every document event it hears.
class RaisingListener : public WeakImplHelper1<document::XEventListener> {
public:
    void notifyEvent(const document::EventObject&) override {
        throw RuntimeException("the listener fails");
    }
    void disposing(const EventObject&) override {}
};

// Each origin gets its own host, so the journal and the subscriber see the events of just one
// window. The two cases differ at the first and third event: OnCreate and OnNew for a new
// document, OnLoadFinished and OnLoad for an opened one.
TEST(DocumentEvents, AWindowOpensWithTheEventsOfANewOrAnOpenedDocument) {
    struct Case {
        DocumentOrigin origin;
        Names expected;
    };
    const Case cases[] = {
        {DocumentOrigin::New, {"OnCreate", "OnViewCreated", "OnNew", "OnFocus"}},
        {DocumentOrigin::Loaded, {"OnLoadFinished", "OnViewCreated", "OnLoad", "OnFocus"}},
    };
    for (const Case& c : cases) {
        TestHost host;
        std::vector<DocumentEvent> seen;
        // The subscription has to come before the window is opened, because the events are sent
        // while openDatabaseWindow runs. A later subscriber would miss them.
        workbench::DocumentEventHub::of(host.context()).subscribe([&](const DocumentEvent& rEvent) {
            seen.push_back(rEvent);
        });
        FrameOptions options;
        options.origin = c.origin;
        DatabaseWindow window = openDatabaseWindow(host.host().context, options);
        EXPECT_EQ(journaledEvents(host.context()), c.expected);

        // The count must hold before the list is indexed: with nothing recorded, reading the first
        // element would be undefined behaviour, so a mismatch ends the test here.
        ASSERT_EQ(seen.size(), c.expected.size());
        EXPECT_FALSE(seen[0].frame.is()) << "the first event comes before the view";
        // From the second event, OnViewCreated, onwards the view exists, so each event must name
        // both the frame and the model.
        for (std::size_t i = 1; i < seen.size(); ++i) {
            SCOPED_TRACE(seen[i].name.toUtf8());
            EXPECT_EQ(seen[i].frame, Reference<XFrame>(window.frame));
            EXPECT_EQ(seen[i].model, Reference<XModel>(window.document));
        }
        window.frame->dispose();
    }
}

TEST(DocumentEvents, ListenersHearSavingAndClosingFromTheModelThenAreDropped) {
    TestHost host;
    TextWindow window = testing_support::openText(host.host(), {"text"});
    // The recorder is given the model as the source it should expect; sourcesAreTheModel reports
    // below whether the events kept to that.
    Reference<DocumentEventRecorder> recorder(
        new DocumentEventRecorder(Reference<XInterface>(Reference<XModel>(window.document))));
    const Reference<document::XEventBroadcaster> xBroadcaster(window.document);
    xBroadcaster->addEventListener(
        Reference<document::XEventListener>(new RaisingListener)); // stops nobody
    xBroadcaster->addEventListener(Reference<document::XEventListener>(recorder));

    window.frame->saveDocument();
    window.frame->dispose();
    // Saving gives the first two names and disposing the frame the other five. OnUnload comes
    // last, after the view has closed.
    EXPECT_EQ(recorder->names, (Names{"OnSave", "OnSaveDone", "OnUnfocus", "OnPrepareUnload",
                                      "OnPrepareViewClosing", "OnViewClosed", "OnUnload"}));
    EXPECT_TRUE(recorder->sourcesAreTheModel);
    EXPECT_EQ(recorder->disposings, 1);
    // Closing the document empties its listener list, so neither the recorder nor the raising
    // listener stays registered.
    EXPECT_EQ(window.document->documentEventListenerCount(), 0u);
    // The raising listener fails once for each event: two from saving and five from closing make
    // seven. Its disposing does not raise and adds nothing to the count.
    EXPECT_EQ(host.context().journal.count("Document.listenerFailed"), 7u);
}

TEST(DocumentEvents, ARemovedListenerHearsNothingAndTheComponentListenersAreApart) {
    TestHost host;
    TextWindow window = testing_support::openText(host.host(), {"text"});
    Reference<DocumentEventRecorder> recorder(new DocumentEventRecorder({}));
    const Reference<document::XEventListener> xListener(recorder);
    // The same object is held here as a plain XEventListener. The static type of the reference
    // picks the overload of addEventListener, and with it the list the object joins.
    const Reference<XEventListener> xAsComponentListener(xListener);
    window.document->addEventListener(xListener);
    window.document->removeEventListener(xListener);
    // Registered as the model's component listener, it hears only the model's end.
    window.document->addEventListener(xAsComponentListener);
    // The count covers document event listeners only, so it is zero although the recorder has just
    // been registered as a component listener.
    EXPECT_EQ(window.document->documentEventListenerCount(), 0u);
    window.frame->dispose();
    EXPECT_TRUE(recorder->names.empty());
    EXPECT_EQ(recorder->disposings, 1);
}

TEST(DocumentEvents, AnotherDocumentInTheSameWindowClosesTheFirst) {
    TestHost host;
    TextWindow window = testing_support::openText(host.host(), {"first"});
    // Opening the first window has already journaled its own events; without clearing them the
    // comparison below would start with OnViewCreated and the like.
    host.context().journal.clear();
    Reference<TextDocument> xSecond(
        new TextDocument(host.host().context, {testing_support::u8("second")}, {}, {}));
    Reference<TextController> xView(new TextController(xSecond));
    // The model learns of its view before the frame is given that view, so both are linked when
    // the frame replaces its component.
    xSecond->connectController(Reference<XController>(xView));
    window.frame->setComponent(xView, xSecond->moduleIdentifier());
    // Only the first document's closing shows up. There is no OnUnfocus, unlike when the frame
    // itself is disposed, and putting the second document in by hand adds no opening events.
    EXPECT_EQ(journaledEvents(host.context()),
              (Names{"OnPrepareUnload", "OnPrepareViewClosing", "OnViewClosed", "OnUnload"}));
    EXPECT_TRUE(window.document->isDisposed());
    EXPECT_FALSE(xSecond->isDisposed());
    window.frame->dispose();
}

TEST(DocumentEvents, NothingOutlivesAClosedWindowWithListeners) {
    // The count is taken before the host exists and compared after the inner scope has released
    // the host and the window. The listener is held by the document alone, so a document that kept
    // it, or was itself kept, would leave the count higher.
    const std::int64_t before = getLiveObjectCount();
    {
        TestHost host;
        TextWindow window = testing_support::openText(host.host(), {"text"});
        window.document->addEventListener(Reference<document::XEventListener>(
            new DocumentEventRecorder(Reference<XInterface>(Reference<XModel>(window.document)))));
        window.frame->dispose();
    }
    EXPECT_EQ(getLiveObjectCount(), before);
}

} // namespace
