// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>
#include <services/documents/kinds/ModuleWindow.hxx>

#include <vost/Exceptions.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/frame/XModuleManager.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace vost;
using namespace workbench;
using testing_support::u8;

namespace {

// Checks how the host's module manager names the kind of document behind a frame, a controller or
// a model, and how it refuses what it cannot name. The fixture asks the host's factory for the
// service on each use, and the tests pass it windows opened through the same helpers. A
// parameterised suite runs one check over a window of each kind, while the plain tests cover
// refusals, an injected fault and windows without content. The host's journal is the second
// witness: it shows which calls were made and in what order.
class ModuleManagerTest : public ::testing::Test {
protected:
    /// The host's module manager; throws, failing the test, when the host offers none.
    Reference<XModuleManager> createManager() {
        // UNO_QUERY leaves the reference empty when the created object does not offer the
        // interface, so the check below has to come before any use.
        Reference<XModuleManager> xManager(
            host.factory()->createInstance("com.qir.vost.frame.ModuleManager"), UNO_QUERY);
        if (!xManager.is())
            throw std::runtime_error("the host offers no module manager");
        return xManager;
    }
    /// The message of the IllegalArgumentException that identify raises, or "" if none.
    std::string refusal(const Reference<XInterface>& xModule) {
        // Other exception types pass through and fail the test. The empty string also stands for a
        // successful identify, so comparing with a full message fails in that case too.
        try {
            createManager()->identify(xModule);
        } catch (const IllegalArgumentException& e) {
            return e.Message.toUtf8();
        }
        return "";
    }

    // gtest builds a new fixture for each test, so the journal and the armed faults start fresh;
    // the exact counts below rely on that.
    testing_support::TestHost host;
};

// One kind of window: the identifier expected of it and how to open it. The pointer is not copied
// into a string, so it must refer to text that outlives the suite.
struct KindCase {
    const char* module;
    std::function<Reference<Frame>(const std::shared_ptr<HostContext>&)> open;
};

// gtest finds this by argument-dependent lookup and shows the identifier in its messages instead
// of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.module; }

// Keeps the frame alone from the opened window; the test reaches the view and the model through
// the frame's controller.
Reference<Frame> openContentless(const std::shared_ptr<HostContext>& context, const char* pModule) {
    return openModuleWindow(context, OUString::createFromAscii(pModule)).frame;
}

std::function<Reference<Frame>(const std::shared_ptr<HostContext>&)>
contentless(const char* pModule) {
    // The capture copies the pointer, not the characters, so the identifier must outlive the
    // returned function.
    return [pModule](const std::shared_ptr<HostContext>& context) {
        return openContentless(context, pModule);
    };
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from ModuleManagerTest.
class ModuleKindTest : public ModuleManagerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ModuleKindTest, IdentifiesTheFrameItsViewAndItsModelAlike) {
    const KindCase& c = GetParam();
    Reference<Frame> xFrame = c.open(host.host().context);
    Reference<XController> xController = xFrame->getController();
    // Fatal, because the next line calls through the controller.
    ASSERT_TRUE(xController.is());
    Reference<XModel> xModel = xController->getModel();
    Reference<XModuleManager> xManager = createManager();

    // The frame goes first: the journal check at the end expects entry 0 to be "a frame", so
    // reordering these three calls breaks it.
    EXPECT_EQ(xManager->identify(Reference<XFrame>(xFrame)).toUtf8(), c.module);
    EXPECT_EQ(xManager->identify(xController).toUtf8(), c.module);
    EXPECT_EQ(xManager->identify(xModel).toUtf8(), c.module);

    Reference<XServiceInfo> xInfo(xModel, UNO_QUERY);
    ASSERT_TRUE(xInfo.is());
    EXPECT_TRUE(xInfo->supportsService(OUString::createFromAscii(c.module)));
    // The added "X" catches an implementation that compares just the beginning of the name.
    EXPECT_FALSE(xInfo->supportsService(OUString::createFromAscii(c.module) + "X"));
    EXPECT_EQ(xInfo->getSupportedServiceNames(),
              Sequence<OUString>{OUString::createFromAscii(c.module)});
    EXPECT_EQ(host.context().journal.entries("ModuleManager.identify").at(0).detail, "a frame");
    xFrame->dispose();
}

// Text, spreadsheet, drawing and database windows have openers of their own; the other six kinds
// go through openModuleWindow by way of contentless.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ModuleKindTest,
    ::testing::Values(KindCase{TEXT_DOCUMENT_MODULE,
                               [](const std::shared_ptr<HostContext>& context) {
                                   return openTextWindow(context, {{u8("text")}, {}, {}}).frame;
                               }},
                      KindCase{SPREADSHEET_DOCUMENT_MODULE,
                               [](const std::shared_ptr<HostContext>& context) {
                                   return openSpreadsheetWindow(context, {{u8("a1")}}).frame;
                               }},
                      KindCase{DRAWING_DOCUMENT_MODULE,
                               [](const std::shared_ptr<HostContext>& context) {
                                   return openDrawingWindow(context, {u8("shape")}).frame;
                               }},
                      KindCase{WEB_DOCUMENT_MODULE, contentless(WEB_DOCUMENT_MODULE)},
                      KindCase{GLOBAL_DOCUMENT_MODULE, contentless(GLOBAL_DOCUMENT_MODULE)},
                      KindCase{PRESENTATION_DOCUMENT_MODULE,
                               contentless(PRESENTATION_DOCUMENT_MODULE)},
                      KindCase{DATABASE_DOCUMENT_MODULE,
                               [](const std::shared_ptr<HostContext>& context) {
                                   return openDatabaseWindow(context).frame;
                               }},
                      KindCase{FORM_DESIGN_MODULE, contentless(FORM_DESIGN_MODULE)},
                      KindCase{REPORT_DESIGN_MODULE, contentless(REPORT_DESIGN_MODULE)},
                      KindCase{XML_FORM_DOCUMENT_MODULE, contentless(XML_FORM_DOCUMENT_MODULE)}),
    [](const ::testing::TestParamInfo<KindCase>& paramInfo) {
        // Test names may not contain dots, so the part after the last one is used: "a.b.Kind"
        // becomes "Kind". Without a dot, rfind gives npos, npos + 1 wraps to 0 and the whole name
        // stays. Two kinds must not share a last part, since names within a suite have to be
        // unique.
        std::string name = paramInfo.param.module;
        return name.substr(name.rfind('.') + 1);
    });

TEST_F(ModuleManagerTest, RefusesWhatShowsNoDocumentOrIsNoneOfTheHostsWindows) {
    // Built directly rather than by an opener, so no document was ever put into it.
    Reference<Frame> xNeverShown(new Frame(host.host().context, "empty"));
    TextWindow closed = testing_support::openText(host.host(), {"text"});
    // Disposing ends the window, but the struct still holds its frame and view, so both can be
    // handed to the manager afterwards.
    closed.frame->dispose();
    TextWindow open = testing_support::openText(host.host(), {"text"});

    EXPECT_EQ(refusal(Reference<XInterface>()),
              "cannot tell the module of an empty reference: there is nothing to identify");
    EXPECT_EQ(refusal(Reference<XFrame>(xNeverShown)),
              "cannot tell the module of a frame: it shows no document");
    EXPECT_EQ(refusal(Reference<XFrame>(closed.frame)),
              "cannot tell the module of a frame: it shows no document");
    EXPECT_EQ(refusal(Reference<XController>(closed.view)),
              "cannot tell the module of a controller: it shows no document");
    // The container window is a real object of the host, yet of no type the manager can trace to a
    // document, hence the separate message.
    EXPECT_EQ(refusal(open.frame->getContainerWindow()),
              "cannot tell the module of an object: it is no frame, view or document of this host");
    // Refused calls are journaled as well, the one with the empty reference included. Each refusal
    // makes a new manager, but they share the host's journal.
    EXPECT_EQ(host.context().journal.count("ModuleManager.identify"), 5u);
}

TEST_F(ModuleManagerTest, AnArmedFaultRaisesBeforeTheFrameIsAsked) {
    TextWindow window = testing_support::openText(host.host(), {"text"});
    host.context().faults.arm("ModuleManager.identify", RuntimeException("down"));
    EXPECT_THROW(createManager()->identify(Reference<XFrame>(window.frame)), RuntimeException);
    // The count spans the whole test, so it also requires that opening the window journals no such
    // call.
    EXPECT_EQ(host.context().journal.count("Frame.getController"), 0u);
}

TEST_F(ModuleManagerTest, ContentlessWindowsOpenOnlyForTheKindsWithoutContent) {
    // Two kinds that have openers of their own, an identifier in lower case that is not accepted,
    // and the empty string.
    for (const char* pModule :
         {TEXT_DOCUMENT_MODULE, DATABASE_DOCUMENT_MODULE, "com.qir.vost.text.webdocument", ""})
        EXPECT_THROW(openModuleWindow(host.host().context, OUString::createFromAscii(pModule)),
                     IllegalArgumentException)
            << pModule;
    ModuleWindow window = openModuleWindow(host.host().context, u8(FORM_DESIGN_MODULE));
    // A view without content answers quietly: no selection, a refused select and an empty
    // transferable, but no exception.
    EXPECT_FALSE(window.view->getSelection().hasValue());
    EXPECT_FALSE(window.view->select(Any(u8("x"))));
    EXPECT_FALSE(window.view->getTransferable().is());
}

} // namespace
