// SPDX-License-Identifier: Apache-2.0
// What a run of the job sets up in a window of a supported module, in which order it calls the
// host, what it does once per module, and which failures it drops or passes on.
//
// The job installs the images once per module and process, so each test that needs a module's
// first run has a module of its own: text (the order of a first run), drawing (later runs),
// form design, report design and XML form (dropped failures), master document and presentation
// (failures passed on), database (runs by the host's job mechanism). The Web document is
// JobArgumentsTest's.
#include <SetupFixture.hxx>

#include <DocumentHelpers.hxx>

#include <AddonServices.hxx>

#include <job/MyListener.hxx>

#include <services/documents/frame/Frame.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/DatabaseWindow.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

using namespace vost;
using setup_test::operationsAmong;
using setup_test::runJobFor;
using setup_test::toggleButtonsOn;

namespace {

using Operations = std::vector<std::string>;

// The calls of a run that set something up or decide what is set up.
const Operations SETUP_CALLS = {
    "Model.getCurrentController",
    "Controller.registerContextMenuInterceptor",
    "Controller.getFrame",
    "ModuleManager.identify",
    "EventBroadcaster.addEventListener",
    "ModuleUIConfigurationManagerSupplier.getUIConfigurationManager",
    "UIConfigurationManager.getImageManager",
    "ImageManager.hasImage",
    "ImageManager.insertImages",
    "Frame.addFrameActionListener",
    "UIConfigurationManager.addConfigurationListener",
    "Toolbar.setSettings",
};

class JobSetupTest : public setup_test::WindowsFixture {
protected:
    /// Runs the job for the window's document, with the journal started afresh.
    void runFor(const setup_test::AnyModuleWindow& rWindow) {
        context().journal.clear();
        runJobFor(factory(), rWindow.document);
    }
    Operations setupCalls() const { return operationsAmong(context().journal, SETUP_CALLS); }
};

TEST_F(JobSetupTest, AFirstRunSetsUpTheWindowInTheOrderOfItsSteps) {
    const workbench::TextWindow aWindow = testing_support::openText(m_aHost.host(), {"hello"});
    remember(aWindow.frame);
    context().journal.clear();
    runJobFor(factory(), aWindow.document);

    EXPECT_EQ(setupCalls(), (Operations{
                                "Model.getCurrentController",
                                "Controller.registerContextMenuInterceptor",
                                "Controller.getFrame",
                                "ModuleManager.identify",
                                "EventBroadcaster.addEventListener",
                                "ModuleUIConfigurationManagerSupplier.getUIConfigurationManager",
                                "UIConfigurationManager.getImageManager",
                                "ImageManager.hasImage",
                                "ImageManager.insertImages",
                                "ImageManager.insertImages",
                                "ImageManager.insertImages",
                                "ImageManager.insertImages",
                                "Frame.addFrameActionListener",
                                "ModuleManager.identify",
                                "ModuleUIConfigurationManagerSupplier.getUIConfigurationManager",
                                "UIConfigurationManager.addConfigurationListener",
                                "Toolbar.setSettings",
                            }));
    EXPECT_EQ(toggleButtonsOn(aWindow.frame, workbench::TEXT_DOCUMENT_MODULE), 1);
    EXPECT_EQ(aWindow.document->documentEventListenerCount(), 1u);
    EXPECT_EQ(aWindow.view->contextMenuInterceptors().size(), 1u);
}

TEST_F(JobSetupTest, LaterRunsOfAModuleSetUpTheirWindowButNotTheImages) {
    const char* const pModule = workbench::DRAWING_DOCUMENT_MODULE;
    const auto aFirst = open(pModule);
    const auto aSecond = open(pModule);
    runFor(aFirst);
    ASSERT_EQ(context().journal.count("ImageManager.insertImages"), 4u);

    runFor(aSecond);
    EXPECT_EQ(context().journal.count("ImageManager.hasImage"), 0u);
    EXPECT_EQ(context().journal.count("Frame.addFrameActionListener"), 1u);
    EXPECT_EQ(aSecond.document->documentEventListenerCount(), 1u);
    EXPECT_EQ(configurationListeners(pModule), 2u);
    EXPECT_EQ(toggleButtonsOn(aSecond.frame, pModule), 1);

    // Again for the same document: more listeners, the button once.
    runFor(aSecond);
    EXPECT_EQ(context().journal.count("Frame.addFrameActionListener"), 1u);
    EXPECT_EQ(aSecond.view->contextMenuInterceptors().size(), 2u);
    EXPECT_EQ(aSecond.document->documentEventListenerCount(), 2u);
    EXPECT_EQ(configurationListeners(pModule), 3u);
    EXPECT_EQ(toggleButtonsOn(aSecond.frame, pModule), 1);
}

TEST_F(JobSetupTest, AViewThatNoWindowShowsEndsAfterTheEmptyFrameIsTold) {
    const setup_test::AnyModuleWindow aView =
        setup_test::openViewWithoutFrame(m_aHost.host(), workbench::TEXT_DOCUMENT_MODULE);
    context().journal.clear();
    EXPECT_FALSE(setup_test::runJob(factory(), setup_test::documentEventArguments(aView.document))
                     .hasValue());
    EXPECT_EQ(setupCalls(),
              (Operations{"Model.getCurrentController", "Controller.registerContextMenuInterceptor",
                          "Controller.getFrame", "ModuleManager.identify"}));
    EXPECT_EQ(aView.view->contextMenuInterceptors().size(), 1u);
    EXPECT_EQ(context().journal.entries("ModuleManager.identify")[0].detail, "an empty reference");
    aView.view->dispose();
}

TEST_F(JobSetupTest, FailuresOfTheImagesAreDroppedAndTheModuleIsNotTriedAgain) {
    const struct {
        const char* module;
        const char* failing;
    } cases[] = {
        {workbench::FORM_DESIGN_MODULE,
         "ModuleUIConfigurationManagerSupplier.getUIConfigurationManager"},
        {workbench::REPORT_DESIGN_MODULE, "UIConfigurationManager.getImageManager"},
        {workbench::XML_FORM_DOCUMENT_MODULE, "ImageManager.hasImage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        const auto aFirst = open(c.module);
        context().faults.arm(c.failing, RuntimeException(OUString("no images")));
        EXPECT_NO_THROW(runFor(aFirst));
        EXPECT_EQ(toggleButtonsOn(aFirst.frame, c.module), 1);
        EXPECT_EQ(configurationListeners(c.module), 1u);

        runFor(open(c.module));
        EXPECT_EQ(context().journal.count("ImageManager.hasImage"), 0u);
    }
}

TEST_F(JobSetupTest, OtherFailuresReachTheCallerAndWhatWasSetUpStays) {
    // The view refuses the interceptor, or the module manager fails to come: nothing of a
    // supported module is set up.
    const auto aWindow = open(workbench::GLOBAL_DOCUMENT_MODULE);
    context().faults.arm("Controller.registerContextMenuInterceptor",
                         RuntimeException(OUString("refused")));
    EXPECT_THROW(runFor(aWindow), RuntimeException);
    EXPECT_EQ(context().journal.count("Controller.getFrame"), 0u);
    context().faults.armForService("ServiceManager.createInstance",
                                   "com.qir.vost.frame.ModuleManager",
                                   RuntimeException(OUString("no module manager")));
    EXPECT_THROW(runFor(aWindow), RuntimeException);
    EXPECT_EQ(context().journal.count("ModuleManager.identify"), 0u);

    // The supplier of the images fails to come: the module gets its attempt at the next run.
    context().faults.armForService("ServiceManager.createInstance",
                                   "com.qir.vost.ui.ModuleUIConfigurationManagerSupplier",
                                   RuntimeException(OUString("no supplier")));
    EXPECT_THROW(runFor(aWindow), RuntimeException);
    runFor(aWindow);
    EXPECT_EQ(context().journal.count("ImageManager.hasImage"), 1u);

    // Registering with the frame fails: the images stay, the configuration gets no listener.
    const char* const pModule = workbench::PRESENTATION_DOCUMENT_MODULE;
    const auto aOther = open(pModule);
    context().faults.arm("Frame.addFrameActionListener", RuntimeException(OUString("refused")));
    EXPECT_THROW(runFor(aOther), RuntimeException);
    EXPECT_EQ(context().journal.count("ImageManager.insertImages"), 4u);
    EXPECT_EQ(aOther.view->contextMenuInterceptors().size(), 1u);
    EXPECT_EQ(aOther.document->documentEventListenerCount(), 1u);
    EXPECT_EQ(configurationListeners(pModule), 0u);
    EXPECT_EQ(toggleButtonsOn(aOther.frame, pModule), 0);

    // Reading the toolbar for the button fails: the listeners stay registered.
    context().faults.arm("Toolbar.getSettings", RuntimeException(OUString("unreadable")));
    EXPECT_THROW(runFor(aOther), RuntimeException);
    EXPECT_EQ(configurationListeners(pModule), 1u);
    EXPECT_EQ(context().journal.count("Frame.removeFrameActionListener"), 0u);
    EXPECT_EQ(toggleButtonsOn(aOther.frame, pModule), 0);
}

TEST_F(JobSetupTest, TheHostsJobMechanismRunsItForNewAndOpenedDocumentsAndHearsItsFailures) {
    testing_support::registerComponentService(m_aHost.host(), testing_support::JOB_SERVICE,
                                              MyListener::st_createInstance);
    const char* const pModule = workbench::DATABASE_DOCUMENT_MODULE;
    const auto aNew = workbench::openDatabaseWindow(m_aHost.host().context);
    remember(aNew.frame);
    EXPECT_EQ(toggleButtonsOn(aNew.frame, pModule), 1);
    EXPECT_EQ(context().journal.count("ImageManager.insertImages"), 4u);
    EXPECT_EQ(aNew.document->documentEventListenerCount(), 1u);

    workbench::FrameOptions aLoaded;
    aLoaded.origin = workbench::DocumentOrigin::Loaded;
    context().journal.clear();
    const auto aOpened = workbench::openDatabaseWindow(m_aHost.host().context, aLoaded);
    remember(aOpened.frame);
    EXPECT_EQ(toggleButtonsOn(aOpened.frame, pModule), 1);
    const auto aRuns = context().journal.entries("Job.run");
    ASSERT_EQ(aRuns.size(), 1u);
    EXPECT_NE(aRuns[0].detail.find("OnLoad"), std::string::npos);
    EXPECT_EQ(context().journal.count("ImageManager.hasImage"), 0u);

    // What the job passes on reaches the mechanism; the window opens, and keeps what was set up.
    context().journal.clear();
    context().faults.arm("Frame.addFrameActionListener", RuntimeException(OUString("refused")));
    const auto aFailed = workbench::openDatabaseWindow(m_aHost.host().context);
    remember(aFailed.frame);
    EXPECT_EQ(context().journal.count("Job.failed"), 1u);
    EXPECT_EQ(aFailed.view->contextMenuInterceptors().size(), 1u);
    EXPECT_EQ(aFailed.document->documentEventListenerCount(), 1u);
    EXPECT_EQ(toggleButtonsOn(aFailed.frame, pModule), 0);
}

} // namespace
