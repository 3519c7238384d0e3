// SPDX-License-Identifier: Apache-2.0
// The job's arguments and modules: which runs set up a window, and that the job answers as the
// service the host knows it by.
#include <RecordBuilders.hxx>
#include <SetupFixture.hxx>

#include <job/MyListener.hxx>

#include <services/documents/frame/Frame.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>

#include <vost/XServiceInfo.hxx>

#include <gtest/gtest.h>

using namespace vost;
using setup_test::documentEventArguments;
using setup_test::entriesOf;
using setup_test::runJob;
using setup_test::toggleButtonsOn;
using testing_support::namedValue;

namespace {

// Runs the job with varying arguments and module identifiers and judges each run by what it leaves
// behind: the calls in the host's journal, the interceptors on the view and the toggle buttons in
// the frame. The fixture supplies the host and the windows. Opening a window comes first, then the
// journal is cleared, then the job runs, so that the entries read afterwards belong to the run
// alone. The service test at the end needs no window and makes a host of its own.
class JobArgumentsTest : public setup_test::WindowsFixture {
protected:
    workbench::Journal& journal() const { return context().journal; }
};

// The job's arguments nest: the value of one named argument is itself a list of named values, so
// the list is wrapped in an Any here.
Any environment(std::initializer_list<NamedValue> lEnv) { return Any(Sequence<NamedValue>(lEnv)); }

// No test of this suite but the last case below runs the job for a Web document, so its run
// there is the module's first in the process.
TEST_F(JobArgumentsTest, RunsWithoutADocumentTouchNothing) {
    // One window serves all the cases. That works because none of them may change it, and anything
    // a case did leave would still show in the counts after the loop.
    const setup_test::AnyModuleWindow aWindow = open(workbench::WEB_DOCUMENT_MODULE);
    const Any aModel(Reference<XModel>(aWindow.document));
    // A live reference of the wrong type, so the case that passes it as the model is turned down
    // for its type and not for being null.
    const Any aFrame(Reference<XFrame>(aWindow.frame));
    const struct {
        const char* name;
        Sequence<NamedValue> arguments;
    } cases[] = {
        {"no arguments", {}},
        {"no environment", {namedValue("Config", aModel), namedValue("JobConfig", aModel)}},
        {"the environment in other letter case",
         {namedValue("environment", environment({namedValue("Model", aModel)}))}},
        {"an environment that is no list of values", {namedValue("Environment", aModel)}},
        {"an environment without a model",
         {namedValue("Environment",
                     environment({namedValue("EnvType", Any(OUString("DOCUMENTEVENT"))),
                                  namedValue("Frame", aFrame)}))}},
        {"the model in other letter case",
         {namedValue("Environment", environment({namedValue("model", aModel)}))}},
        {"a model that is a frame",
         {namedValue("Environment", environment({namedValue("Model", aFrame)}))}},
        {"a model that is a string",
         {namedValue("Environment",
                     environment({namedValue("Model", Any(OUString("a document")))}))}},
        {"only the first environment counts",
         {namedValue("Environment", environment({})),
          namedValue("Environment", environment({namedValue("Model", aModel)}))}},
        {"only the first model counts",
         {namedValue("Environment",
                     environment({namedValue("Model", Any()), namedValue("Model", aModel)}))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        EXPECT_FALSE(runJob(factory(), c.arguments).hasValue());
        // An empty journal asks for more than an untouched window: the arguments must be turned
        // down before the first journalled call to the host.
        EXPECT_EQ(entriesOf(journal()), std::vector<std::string>{});
    }
    EXPECT_EQ(toggleButtonsOn(aWindow.frame, workbench::WEB_DOCUMENT_MODULE), 0);
    EXPECT_EQ(aWindow.view->contextMenuInterceptors().size(), 0u);

    // The same window with its document where the host puts it is set up.
    EXPECT_FALSE(runJob(factory(), documentEventArguments(aWindow.document)).hasValue());
    // The button appearing now shows that this window could take one, so the zeros above come from
    // the arguments.
    EXPECT_EQ(toggleButtonsOn(aWindow.frame, workbench::WEB_DOCUMENT_MODULE), 1);
}

TEST_F(JobArgumentsTest, WindowsOfModulesNotSupportedGetOnlyTheInterceptor) {
    // The first three differ from a supported identifier only in letter case or a trailing space,
    // and the fifth is a mere prefix of one, so the match has to be exact.
    for (const char* pModule :
         {"com.qir.vost.text.textdocument", "COM.QIR.VOST.SHEET.SPREADSHEETDOCUMENT",
          "com.qir.vost.text.TextDocument ", "com.qir.vost.chart.ChartDocument",
          "com.qir.vost.text", workbench::START_MODULE}) {
        SCOPED_TRACE(pModule);
        const setup_test::AnyModuleWindow aWindow = open(pModule);
        journal().clear();
        EXPECT_FALSE(runJob(factory(), documentEventArguments(aWindow.document)).hasValue());
        const auto aEntries = entriesOf(journal());
        // Stops the test here on an empty list, since calling back() on it would be undefined.
        ASSERT_FALSE(aEntries.empty());
        // Pins where the run ends: a journalled call after this one would take its place as the
        // last entry.
        EXPECT_EQ(aEntries.back(), "Controller.getModel");
        // The interceptor is registered before the module is identified, so even an unsupported
        // window has one.
        EXPECT_EQ(aWindow.view->contextMenuInterceptors().size(), 1u);
        // A first run for a supported module identifies it twice, the second time after the frame
        // listener is added; here the run ends before that.
        EXPECT_EQ(journal().count("ModuleManager.identify"), 1u);
        EXPECT_EQ(journal().count("Model.addEventListener"), 0u);
        EXPECT_EQ(journal().count("Toolbar.setSettings"), 0u);
    }
}

TEST_F(JobArgumentsTest, AJobWithoutAServiceManagerCannotTellTheModuleAndSetsUpNothingMore) {
    // A supported module, so that the missing button can only be due to the null service factory.
    const setup_test::AnyModuleWindow aWindow = open(workbench::TEXT_DOCUMENT_MODULE);
    journal().clear();
    EXPECT_FALSE(runJob(Reference<XMultiServiceFactory>(), documentEventArguments(aWindow.document))
                     .hasValue());
    EXPECT_EQ(journal().count("ModuleManager.identify"), 0u);
    EXPECT_EQ(toggleButtonsOn(aWindow.frame, workbench::TEXT_DOCUMENT_MODULE), 0);
}

TEST(JobServiceTest, AnswersAsTheJobServiceAndTheHostsJob) {
    testing_support::TestHost aHost;
    const Reference<XInterface> xFirst = MyListener::st_createInstance(aHost.factory());
    const Reference<XInterface> xSecond = MyListener::st_createInstance(aHost.factory());
    // Two calls must give two distinct objects, not one shared instance.
    EXPECT_FALSE(xFirst == xSecond);

    const Reference<XServiceInfo> xInfo(xFirst, UNO_QUERY_THROW);
    EXPECT_EQ(xInfo->getImplementationName().toUtf8(), "vnd.My.impl.NewDocListener");
    const Sequence<OUString> aNames = xInfo->getSupportedServiceNames();
    ASSERT_EQ(aNames.getLength(), 1);
    EXPECT_EQ(aNames[0].toUtf8(), "vnd.demo.NewDocListener");
    // The job answers to two service names although it lists only the first; its implementation
    // name is not a service name, and letter case counts.
    for (const auto& [pName, bSupported] :
         {std::pair{"vnd.demo.NewDocListener", true}, std::pair{"com.qir.vost.task.Job", true},
          std::pair{"vnd.My.impl.NewDocListener", false},
          std::pair{"vnd.demo.newdoclistener", false}, std::pair{"vnd.qir.ProtocolHandler", false},
          std::pair{"", false}}) {
        SCOPED_TRACE(pName);
        EXPECT_EQ(xInfo->supportsService(OUString::createFromAscii(pName)), bSupported);
    }
}

} // namespace
