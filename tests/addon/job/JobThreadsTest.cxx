// SPDX-License-Identifier: Apache-2.0
// First runs of the job for documents of one module, on several threads at once, as a host
// whose job mechanism runs jobs where it likes. A process of its own: the job keeps the
// modules whose images it installed for the whole process, and these must be first runs.
#include <SetupFixture.hxx>

#include <job/MyListener.hxx>
#include <job/ToolbarImages.hxx>

#include <services/documents/frame/Frame.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/uiconfig/ImageManager.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <vost/LiveObjects.hxx>
#include <vost/Mutex.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace vost;

namespace {

constexpr std::size_t THREADS = 4;
constexpr int ROUNDS = 25;
constexpr const char* MODULE = workbench::SPREADSHEET_DOCUMENT_MODULE;

std::size_t registeredModules() {
    MutexGuard aGuard(getGlobalMutex());
    return MyListener::m_aServiceRegistered.size();
}

TEST(JobThreadsTest, FirstRunsForOneModuleOnSeveralThreadsSetUpEveryWindowAndLeaveNothing) {
    const std::int64_t nLiveBefore = getLiveObjectCount();
    {
        testing_support::TestHost aHost;
        std::vector<setup_test::AnyModuleWindow> aWindows;
        for (std::size_t i = 0; i < THREADS; ++i)
            aWindows.push_back(setup_test::openWindowOfModule(aHost.host(), MODULE));
        ASSERT_EQ(registeredModules(), 0u);

        std::vector<std::thread> aThreads;
        for (const setup_test::AnyModuleWindow& rWindow : aWindows)
            aThreads.emplace_back([&aHost, xModel = Reference<XModel>(rWindow.document)] {
                setup_test::runJobFor(aHost.factory(), xModel);
            });
        for (std::thread& rThread : aThreads)
            rThread.join();

        EXPECT_EQ(registeredModules(), 1u);
        for (const setup_test::AnyModuleWindow& rWindow : aWindows)
            EXPECT_EQ(setup_test::toggleButtonsOn(rWindow.frame, MODULE), 1);
        const auto xConfiguration = setup_test::moduleConfiguration(aHost.host(), MODULE);
        const Reference<XImageManager> xImages(xConfiguration->getImageManager(), UNO_QUERY);
        for (const std::int16_t nType : std::initializer_list<std::int16_t>{0, 1, 4, 5})
            EXPECT_TRUE(xImages->hasImage(nType, OUString("vnd.qir.search:ToggleTrevikBar")));
        EXPECT_EQ(xConfiguration->listenerCount(), THREADS);

        for (const setup_test::AnyModuleWindow& rWindow : aWindows)
            rWindow.frame->dispose();
    }
    // The frame layout listeners go with the module's configuration, when the host closes.
    EXPECT_EQ(getLiveObjectCount(), nLiveBefore);
}

TEST(JobThreadsTest, ImagesReadOnSeveralThreadsShareTheProviderSafely) {
    testing_support::TestHost aHost;
    std::vector<std::thread> aThreads;
    std::vector<int> aLoaded(THREADS, 0);
    for (std::size_t i = 0; i < THREADS; ++i)
        aThreads.emplace_back([&aHost, &rLoaded = aLoaded[i]] {
            // Nobody else keeps the provider, so most rounds make and keep a new one.
            for (int nRound = 0; nRound < ROUNDS; ++nRound)
                for (const Reference<XGraphic>& xGraphic :
                     GetGraphicsFromConfiguration(aHost.factory()))
                    rLoaded += xGraphic.is();
        });
    for (std::thread& rThread : aThreads)
        rThread.join();
    EXPECT_EQ(aLoaded, std::vector<int>(THREADS, ROUNDS * NUM_OF_GRAPHICS));
}

} // namespace
