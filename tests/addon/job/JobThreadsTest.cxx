// SPDX-License-Identifier: Apache-2.0
// First runs of the job for documents of one module, on several threads at once, each thread
// the user-interface thread of a host of its own: what the job keeps for the whole process is
// shared by all of them. A process of its own: the job keeps the modules whose images it
// installed for the whole process, and these must be first runs.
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

#include <iterator>
#include <latch>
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

/// What one first run left in its host.
struct FirstRun {
    int toggleButtons = 0;
    int imageTypesInstalled = 0;
    std::size_t configurationListeners = 0;
};

constexpr std::int16_t IMAGE_TYPES[] = {0, 1, 4, 5};

/// Opens a window of MODULE in a host made on this thread, whose user-interface thread it thus
/// is, and runs the job for it once `rStart` lets every thread go.
FirstRun firstRunInAHostOfItsOwn(std::latch& rStart, std::latch& rAllRan) {
    testing_support::TestHost aHost;
    const setup_test::AnyModuleWindow aWindow =
        setup_test::openWindowOfModule(aHost.host(), MODULE);
    rStart.arrive_and_wait();
    setup_test::runJobFor(aHost.factory(), Reference<XModel>(aWindow.document));

    FirstRun aRun;
    aRun.toggleButtons = setup_test::toggleButtonsOn(aWindow.frame, MODULE);
    const auto xConfiguration = setup_test::moduleConfiguration(aHost.host(), MODULE);
    const Reference<XImageManager> xImages(xConfiguration->getImageManager(), UNO_QUERY);
    for (std::int16_t nType : IMAGE_TYPES)
        aRun.imageTypesInstalled +=
            xImages->hasImage(nType, OUString("vnd.qir.search:ToggleTrevikBar"));
    aRun.configurationListeners = xConfiguration->listenerCount();
    // The job keeps the services it made through the first host for every later run: no host
    // goes before all ran.
    rAllRan.arrive_and_wait();
    aWindow.frame->dispose();
    return aRun;
}

// Windows belong to their host's user-interface thread, and the job works the window it sets
// up: so the runs on several threads are of several hosts, each on a thread of its own, which
// share what the job keeps for the whole process.
TEST(JobThreadsTest, FirstRunsForOneModuleOnSeveralThreadsSetUpEveryWindowAndLeaveNothing) {
    const std::int64_t nLiveBefore = getLiveObjectCount();
    ASSERT_EQ(registeredModules(), 0u);
    std::vector<FirstRun> aRuns(THREADS);
    std::latch aStart(static_cast<std::ptrdiff_t>(THREADS));
    std::latch aAllRan(static_cast<std::ptrdiff_t>(THREADS));
    std::vector<std::thread> aThreads;
    for (FirstRun& rRun : aRuns)
        aThreads.emplace_back([&] { rRun = firstRunInAHostOfItsOwn(aStart, aAllRan); });
    for (std::thread& rThread : aThreads)
        rThread.join();

    EXPECT_EQ(registeredModules(), 1u);
    int nHostsWithImages = 0;
    for (const FirstRun& rRun : aRuns) {
        EXPECT_EQ(rRun.toggleButtons, 1);
        EXPECT_EQ(rRun.configurationListeners, 1u);
        // Two first runs may both install, each in its own host; whoever installs, installs all.
        EXPECT_TRUE(rRun.imageTypesInstalled == 0 ||
                    rRun.imageTypesInstalled == static_cast<int>(std::size(IMAGE_TYPES)))
            << rRun.imageTypesInstalled;
        nHostsWithImages += rRun.imageTypesInstalled != 0;
    }
    EXPECT_GE(nHostsWithImages, 1);
    // The frame layout listeners go with the module's configuration, when each host closes.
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
