// SPDX-License-Identifier: Apache-2.0
// The protocol handler of a window: which commands get a dispatch object, which of them share
// one, and how the handler learns its window.
#include <DispatchFixture.hxx>

#include <dispatch/ListenerHelper.hxx>
#include <dispatch/MyProtocolHandler.hxx>
#include <dispatch/WriterDispatch.hxx>
#include <toolbar/ControlDispatch.hxx>
#include <toolbar/DynamicToolbarButton.hxx>

#include <services/documents/frame/Frame.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using dispatch_test::commandURL;

namespace {

// The expected kinds of answer. Both overloads of describe() turn their argument into the same
// words, so a failed comparison prints class names instead of pointers.
enum class Answer { Nothing, ToolbarDispatch, CommandDispatch };

std::string describe(const Reference<XDispatch>& xDispatch) {
    // Must come first: a dynamic_cast of a null pointer gives null, so an empty reference would
    // otherwise end up as "another object".
    if (!xDispatch.is())
        return "nothing";
    if (dynamic_cast<ControlDispatch*>(xDispatch.get()))
        return "ControlDispatch";
    if (dynamic_cast<WriterDispatch*>(xDispatch.get()))
        return "WriterDispatch";
    // No expected answer is described by these words, so a dispatch object of a third class fails
    // whichever row it turns up in.
    return "another object";
}

std::string describe(Answer eAnswer) {
    switch (eAnswer) {
    case Answer::ToolbarDispatch:
        return "ControlDispatch";
    case Answer::CommandDispatch:
        return "WriterDispatch";
    case Answer::Nothing:
        // Leaves the switch for the return at the end. As there is no default label, a compiler
        // can warn when a new enumerator is not handled here.
        break;
    }
    return "nothing";
}

class ProtocolHandlerTest : public dispatch_test::DispatchFixture {
protected:
    /// A handler as the host makes it for a window: created, then given the frame.
    Reference<MyProtocolHandler> handlerOf(const Reference<XFrame>& xFrame) {
        Reference<MyProtocolHandler> xHandler(new MyProtocolHandler(factory()));
        // The frame is the first and only argument. A handler that skips this step answers no
        // command, as the "never initialized" rows below show.
        xHandler->initialize(Sequence<Any>{Any(xFrame)});
        return xHandler;
    }
    /// A window that shows no document yet.
    Reference<XFrame> emptyFrame() {
        // Only the latest frame is remembered for TearDown, so a test that asks for several has to
        // close them itself, as the table test does after each row.
        m_xEmptyFrame = new workbench::Frame(host().host().context, "empty");
        return Reference<XFrame>(m_xEmptyFrame.get());
    }
    void TearDown() override {
        // The frame was built on the host's context, so it is disposed before the base fixture
        // takes its turn.
        if (m_xEmptyFrame.is())
            m_xEmptyFrame->dispose();
        DispatchFixture::TearDown();
    }
    // Asks the handler directly, without going through the frame, with no target frame name and no
    // search flags.
    static Reference<XDispatch> query(const Reference<MyProtocolHandler>& xHandler,
                                      const std::string& rPath) {
        return xHandler->queryDispatch(commandURL(rPath), OUString(), 0);
    }

private:
    Reference<workbench::Frame> m_xEmptyFrame;
};

// One row of the query table. Protocol and path are kept apart so that a row can spoil one of them
// while the other stays valid.
struct QueryCase {
    const char* pName;
    // When false, initialize() is not called, although the window exists and may show a document.
    bool bInitialized;
    bool bShowsDocument;
    const char* pProtocol;
    const char* pPath;
    Answer eAnswer;
};

TEST_F(ProtocolHandlerTest, AnswersExactlyTheCommandsOfItsTableInAWindowWithADocument) {
    using enum Answer;
    // The first four rows use commands that are answered further down and take away one
    // precondition, either initialize() or the document. The rows after them have both, so there
    // the protocol and path alone decide. Both are compared exactly: "searchOnWeb",
    // "vnd.qir.Search:" and a protocol without its colon get nothing.
    const QueryCase aCases[] = {
        {"never initialized", false, true, "vnd.qir.search:", "SearchOnWeb", Nothing},
        {"never initialized, toolbar", false, true, "vnd.qir.search:", "SearchText", Nothing},
        {"no document", true, false, "vnd.qir.search:", "SearchOnWeb", Nothing},
        {"no document, toolbar", true, false, "vnd.qir.search:", "SearchLogo", Nothing},
        {"logo", true, true, "vnd.qir.search:", "SearchLogo", ToolbarDispatch},
        {"box", true, true, "vnd.qir.search:", "SearchText", ToolbarDispatch},
        {"button", true, true, "vnd.qir.search:", "SearchExecute", ToolbarDispatch},
        {"toggle", true, true, "vnd.qir.search:", "ToggleTrevikBar", ToolbarDispatch},
        {"search link", true, true, "vnd.qir.search:", "CreateSearchLink", CommandDispatch},
        {"definition", true, true, "vnd.qir.search:", "SearchDefinition", CommandDispatch},
        {"web", true, true, "vnd.qir.search:", "SearchOnWeb", CommandDispatch},
        {"desktop", true, true, "vnd.qir.search:", "SearchOnDesktop", CommandDispatch},
        {"component 2", true, true, "vnd.qir.search:", "SearchViaComponent2", CommandDispatch},
        {"component 1 without search key", true, true, "vnd.qir.search:", "SearchViaComponent1",
         Nothing},
        {"submenu", true, true, "vnd.qir.search:", "SubMenu", Nothing},
        {"letter case of a command", true, true, "vnd.qir.search:", "searchOnWeb", Nothing},
        {"letter case of a toolbar command", true, true, "vnd.qir.search:", "SEARCHTEXT", Nothing},
        {"empty path", true, true, "vnd.qir.search:", "", Nothing},
        {"letter case of the protocol", true, true, "vnd.qir.Search:", "SearchOnWeb", Nothing},
        {"protocol without colon", true, true, "vnd.qir.search", "SearchOnWeb", Nothing},
        {"host command", true, true, ".kiv:", "SearchText", Nothing},
    };
    for (const QueryCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pName);
        // Every row gets a window of its own, so an object registered for one row cannot answer
        // the next.
        const Reference<XFrame> xFrame = rCase.bShowsDocument ? textFrame("text") : emptyFrame();
        // Made by hand and not with handlerOf(), which would always initialize it.
        Reference<MyProtocolHandler> xHandler(new MyProtocolHandler(factory()));
        if (rCase.bInitialized)
            xHandler->initialize(Sequence<Any>{Any(xFrame)});

        const Reference<XDispatch> xDispatch =
            xHandler->queryDispatch(commandURL(rCase.pPath, rCase.pProtocol), OUString(), 0);

        EXPECT_EQ(describe(xDispatch), describe(rCase.eAnswer));
        // The size counts windows and not commands, so an answered row gives 1. A refused row must
        // give 0: the handler may not leave an empty item behind for a command it does not know.
        EXPECT_EQ(aListenerHelper.Listeners().size(), rCase.eAnswer == Nothing ? 0u : 1u)
            << "only a dispatch object handed out is registered";
        // Removes the window's item. If it stayed, the next refused row would find a size of 1
        // where it expects 0.
        closeWindow(xFrame);
    }
}

TEST_F(ProtocolHandlerTest, TheToolbarCommandsOfAWindowShareOneDispatchObject) {
    const Reference<XFrame> xFrame = textFrame("text");
    const Reference<MyProtocolHandler> xHandler = handlerOf(xFrame);
    // The first query makes the shared object. The box is asked first here, and the later queries
    // come in mixed order, so the sharing does not hang on which command happens to be first.
    const Reference<XDispatch> xBox = query(xHandler, "SearchText");
    EXPECT_EQ(query(xHandler, "SearchLogo"), xBox);
    EXPECT_EQ(query(xHandler, "ToggleTrevikBar"), xBox);
    EXPECT_EQ(query(xHandler, "SearchExecute"), xBox);
    // This handler is a temporary that has made nothing before, so it can only have found the
    // object through the window.
    EXPECT_EQ(query(handlerOf(xFrame), "SearchExecute"), xBox) << "another handler of the window";
    for (const char* pPath : {"SearchLogo", "SearchText", "SearchExecute", "ToggleTrevikBar"})
        EXPECT_EQ(aListenerHelper.GetDispatch(xFrame, OUString::createFromAscii(pPath)), xBox)
            << pPath;
}

TEST_F(ProtocolHandlerTest, EveryOtherCommandHasAnObjectOfItsOwnKeptForTheWindow) {
    const Reference<XFrame> xFrame = textFrame("text");
    // The handler is gone at the end of this statement. Whatever a later query returns for the
    // same command must therefore have been kept somewhere else.
    const Reference<XDispatch> xWeb = query(handlerOf(xFrame), "SearchOnWeb");
    const Reference<XDispatch> xLink = query(handlerOf(xFrame), "CreateSearchLink");
    EXPECT_NE(xWeb, xLink);
    // The toolbar's shared object is separate from those of the other commands too.
    EXPECT_NE(xWeb, query(handlerOf(xFrame), "SearchText"));
    // The registry keeps them, not the handler: a later handler of the window finds them.
    EXPECT_EQ(query(handlerOf(xFrame), "SearchOnWeb"), xWeb);
    EXPECT_EQ(aListenerHelper.GetDispatch(xFrame, "CreateSearchLink"), xLink);
}

TEST_F(ProtocolHandlerTest, WindowsNeverShareDispatchObjects) {
    const Reference<MyProtocolHandler> xFirst = handlerOf(textFrame("one"));
    const Reference<MyProtocolHandler> xSecond = handlerOf(textFrame("two"));
    // One path of each kind: SearchText has an object shared within its window, SearchOnWeb has
    // one of its own.
    for (const char* pPath : {"SearchText", "SearchOnWeb"}) {
        SCOPED_TRACE(pPath);
        const Reference<XDispatch> xOfFirst = query(xFirst, pPath);
        // Needed for the comparison below: an empty first answer would differ from any real second
        // one and pass unnoticed.
        ASSERT_TRUE(xOfFirst.is());
        EXPECT_NE(query(xSecond, pPath), xOfFirst);
    }
}

TEST_F(ProtocolHandlerTest, QueryDispatchesAnswersEachDescriptorInOrder) {
    const Reference<MyProtocolHandler> xHandler = handlerOf(textFrame("text"));
    Sequence<DispatchDescriptor> lDescriptors(3);
    lDescriptors[0].FeatureURL = commandURL("SearchOnWeb");
    // An unknown command in the middle shows that its place in the result is kept and left empty;
    // if it were dropped, SearchLogo would move from index 2 to index 1.
    lDescriptors[1].FeatureURL = commandURL("NoSuchCommand");
    lDescriptors[2].FeatureURL = commandURL("SearchLogo");
    // Only this descriptor names a target frame and sets flags. Its answer is still the object
    // that query() gets with an empty name and 0, so neither of them has a say in the choice.
    lDescriptors[2].FrameName = "_self";
    lDescriptors[2].SearchFlags = 4;

    const Sequence<Reference<XDispatch>> lDispatches = xHandler->queryDispatches(lDescriptors);

    ASSERT_EQ(lDispatches.getLength(), 3);
    // Asking again afterwards is a fair comparison, because the registry hands out the same object
    // for the same window and path.
    EXPECT_EQ(lDispatches[0], query(xHandler, "SearchOnWeb"));
    EXPECT_FALSE(lDispatches[1].is());
    EXPECT_EQ(lDispatches[2], query(xHandler, "SearchText"));
    // No descriptors give an empty sequence and no exception.
    EXPECT_EQ(xHandler->queryDispatches({}).getLength(), 0);
}

TEST_F(ProtocolHandlerTest, InitializeTakesTheWindowFromItsFirstArgumentOnly) {
    const Reference<XFrame> xFirst = textFrame("one");
    const Reference<XFrame> xSecond = textFrame("two");
    const Reference<MyProtocolHandler> xHandler = handlerOf(xFirst);

    // An empty argument list is not a reset: the handler goes on serving xFirst.
    xHandler->initialize({});
    const Reference<XDispatch> xKept = query(xHandler, "SearchOnWeb");
    ASSERT_TRUE(xKept.is()) << "no arguments keep the window";
    // The handler does not tell which window it has, so the test looks under which frame the
    // answer was registered.
    EXPECT_EQ(aListenerHelper.GetDispatch(xFirst, "SearchOnWeb"), xKept)
        << "no arguments keep the window";

    // xFirst in second place would win if the last argument counted, and the lookup under xSecond
    // would then fail.
    xHandler->initialize(Sequence<Any>{Any(xSecond), Any(xFirst)});
    const Reference<XDispatch> xReplaced = query(xHandler, "SearchOnWeb");
    ASSERT_TRUE(xReplaced.is());
    EXPECT_EQ(aListenerHelper.GetDispatch(xSecond, "SearchOnWeb"), xReplaced)
        << "the first argument replaces the window, the others make no difference";
    EXPECT_NE(xReplaced, xKept);

    // Three ways of not being a window: no value at all, a string, and an interface reference to
    // an object that is not a frame.
    for (const Any& aNotAWindow : {Any(), Any(OUString("frame")), Any(xKept)}) {
        // Gives the handler a valid window again before each bad argument. Without this the second
        // and third rounds would pass merely because the first had already cleared it.
        xHandler->initialize(Sequence<Any>{Any(xFirst)});
        // The valid frame in second place must not be used as a substitute, and the earlier window
        // must not be kept either; this differs from an empty argument list.
        xHandler->initialize(Sequence<Any>{aNotAWindow, Any(xFirst)});
        EXPECT_FALSE(query(xHandler, "SearchOnWeb").is()) << "a first argument without a window";
    }
}

TEST_F(ProtocolHandlerTest, AHostFailurePassesOutAndRegistersNothing) {
    const Reference<MyProtocolHandler> xHandler = handlerOf(textFrame("text"));
    // Makes the host throw while the handler is still working out its answer for a toolbar
    // command.
    context().faults.arm("Frame.getController", RuntimeException("no controller"));
    EXPECT_THROW(query(xHandler, "SearchText"), RuntimeException);
    context().faults.arm("SelectionSupplier.addSelectionChangeListener",
                         RuntimeException("no selection"));
    EXPECT_THROW(query(xHandler, "SearchOnWeb"), RuntimeException);
    // Checked after both failures, so neither the toolbar's path nor that of the other command may
    // leave an item behind.
    EXPECT_TRUE(aListenerHelper.Listeners().empty());
    // The same command that has just failed works now, so a failure leaves the handler usable with
    // its window unchanged.
    EXPECT_TRUE(query(xHandler, "SearchOnWeb").is()) << "the next query is answered";
}

TEST_F(ProtocolHandlerTest, ItsDispatchObjectsLiveUntilTheWindowCloses) {
    const std::int64_t nBefore = getLiveObjectCount();
    {
        const Reference<XFrame> xFrame = textFrame("text");
        // Each round uses a new handler and drops both it and the answer, which leaves the
        // registry as the keeper of the dispatch objects.
        for (const char* pPath : {"SearchText", "SearchOnWeb", "CreateSearchLink"})
            query(handlerOf(xFrame), pPath);
        // Three commands, one window, one item.
        EXPECT_EQ(aListenerHelper.Listeners().size(), 1u) << "the handlers are gone, not they";
        closeWindow(xFrame);
    }
    EXPECT_TRUE(aListenerHelper.Listeners().empty());
    // Compared after the block, when the test's reference to the frame has been released too.
    EXPECT_EQ(getLiveObjectCount(), nBefore) << "everything of the window is gone";
}

TEST_F(ProtocolHandlerTest, TheWindowsToolbarControlsBindThroughTheHandlerOnItsFrame) {
    const Reference<XFrame> xFrame = textFrame("text");
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    // The button is already on the main toolbar here but has found no dispatch object, so its
    // binding below has to happen later, when the handler arrives.
    ASSERT_TRUE(aListenerHelper.Listeners().empty()) << "nothing is bound before the handler";

    routeSearchCommands(xFrame);

    // Asks the frame and not a handler, the way a toolbar control reaches its command.
    const Reference<XDispatch> xBound =
        Reference<XDispatchProvider>(xFrame, UNO_QUERY_THROW)
            ->queryDispatch(commandURL("SearchText"), OUString(), 0);
    ASSERT_EQ(describe(xBound), "ControlDispatch");
    // Has to hold before front() is called, which is undefined on an empty container.
    ASSERT_EQ(aListenerHelper.Listeners().size(), 1u);
    const ListenerItem& rItem = aListenerHelper.Listeners().front();
    // The search toolbar's four controls, and the toggle on the main toolbar too.
    const std::pair<const char*, std::size_t> aControls[] = {
        {"SearchLogo", 1}, {"SearchText", 1}, {"SearchExecute", 1}, {"ToggleTrevikBar", 2}};
    for (const auto& [pPath, nControls] : aControls) {
        SCOPED_TRACE(pPath);
        const OUString aPath = OUString::createFromAscii(pPath);
        EXPECT_EQ(rItem.aDispatchMap.at(aPath), xBound);
        EXPECT_EQ(rItem.aContainer.at(aPath).size(), nControls);
    }
    // Exactly the four toolbar paths: binding the controls makes no objects for commands such as
    // SearchOnWeb that nobody has asked for.
    EXPECT_EQ(rItem.aDispatchMap.size(), 4u);
    EXPECT_EQ(context().journal.count("ToolbarControl.ignored"), 0u);
    EXPECT_EQ(context().journal.count("ToolbarControl.callFailed"), 0u);
}

// pName is both the service name to ask for and the label of the trace.
struct ServiceCase {
    const char* pName;
    bool bSupported;
};

TEST_F(ProtocolHandlerTest, NamesItsImplementationAndListsOneServiceButAcceptsTwo) {
    // Goes through the factory function, which returns a bare XInterface, so the other interfaces
    // have to be queried from it.
    const Reference<XInterface> xCreated = MyProtocolHandler_createInstance(factory());
    const Reference<XServiceInfo> xInfo(xCreated, UNO_QUERY);
    ASSERT_TRUE(xInfo.is());
    EXPECT_TRUE(Reference<XDispatchProvider>(xCreated, UNO_QUERY).is());
    EXPECT_TRUE(Reference<XInitialization>(xCreated, UNO_QUERY).is());
    // xCreated is still held, so the second object cannot have the same address by chance.
    EXPECT_NE(MyProtocolHandler_createInstance(factory()), xCreated) << "a new one each time";

    EXPECT_EQ(xInfo->getImplementationName().toUtf8(), "vnd.demo.Impl.ProtocolHandler");
    EXPECT_EQ(MyProtocolHandler_getImplementationName(), xInfo->getImplementationName());
    const Sequence<OUString> lServices = xInfo->getSupportedServiceNames();
    ASSERT_EQ(lServices.getLength(), 1);
    EXPECT_EQ(lServices[0].toUtf8(), "vnd.qir.ProtocolHandler");
    EXPECT_EQ(MyProtocolHandler_getSupportedServiceNames(), lServices);

    // The second name is accepted although getSupportedServiceNames() does not list it. The
    // comparison is exact: other letter case, a trailing space and an empty name are refused, and
    // so is the implementation name, which is not a service.
    const ServiceCase aCases[] = {
        {"vnd.qir.ProtocolHandler", true},
        {"com.qir.vost.frame.ProtocolHandler", true},
        {"vnd.qir.protocolhandler", false},
        {"vnd.demo.Impl.ProtocolHandler", false},
        {"com.qir.vost.frame.ProtocolHandler ", false},
        {"", false},
    };
    for (const ServiceCase& rCase : aCases) {
        SCOPED_TRACE(rCase.pName);
        const OUString aName = OUString::createFromAscii(rCase.pName);
        // The method and the free function below are asked the same question and have to agree on
        // every row.
        EXPECT_EQ(xInfo->supportsService(aName), rCase.bSupported);
        EXPECT_EQ(MyProtocolHandler_supportsService(aName), rCase.bSupported);
    }
}

} // namespace
