// Documents opened on several threads at once while the user works windows that are already
// open. The host runs the add-on's job on the thread that opens the document, so the job sets
// windows up on those threads; the open windows, their toolbars, context menus and the add-on's
// dispatch objects belong to the user-interface thread, the test's own. So only the windows the
// user works have the add-on's protocol handler (registered on their frames here, on the
// user-interface thread): the frames of the others find none, and their toolbars never reach
// the add-on's registry from another thread.
#include <AddonServices.hxx>
#include <DispatchFixture.hxx>
#include <SetupFixture.hxx>
#include <WindowSoak.hxx>

#include <job/MyListener.hxx>

#include <services/drawing/DrawingWindow.hxx>
#include <services/frame/ModuleIdentifiers.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace vost;

namespace {

constexpr int WORKED_WINDOWS = 2;
constexpr int ROUNDS_OF_WORK = 15;
constexpr int OPENING_THREADS = 4;
constexpr int WINDOWS_PER_THREAD = 8;

class WindowThreadsTest : public dispatch_test::DispatchFixture {
protected:
    WindowThreadsTest() {
        // Once for the suite's one host; installing a service twice would replace it.
        [[maybe_unused]] static const bool bInstalled = [] {
            testing_support::registerComponentService(host().host(), testing_support::JOB_SERVICE,
                                                      MyListener::st_createInstance);
            return true;
        }();
    }

    /// Opens windows one after another on the calling thread, text and drawing windows in
    /// turn, and closes each again; how often each had the toggle button on its main toolbar.
    std::vector<int> openAndCloseWindows() {
        std::vector<int> aButtons;
        for (int nWindow = 0; nWindow < WINDOWS_PER_THREAD; ++nWindow) {
            const bool bText = nWindow % 2 == 0;
            const Reference<XFrame> xFrame =
                bText ? Reference<XFrame>(testing_support::openText(host().host(), {"text"}).frame)
                      : Reference<XFrame>(
                            workbench::openDrawingWindow(host().host().context, {}).frame);
            aButtons.push_back(
                setup_test::toggleButtonsOn(xFrame, bText ? workbench::TEXT_DOCUMENT_MODULE
                                                          : workbench::DRAWING_DOCUMENT_MODULE));
            xFrame->dispose();
        }
        return aButtons;
    }
};

TEST_F(WindowThreadsTest, DocumentsOpenOnSeveralThreadsWhileTheUserWorksOpenWindows) {
    std::vector<workbench::TextWindow> aWorked;
    for (int nWindow = 0; nWindow < WORKED_WINDOWS; ++nWindow) {
        aWorked.push_back(openTextWindow({"search for this"}));
        routeSearchCommands(aWorked.back().frame);
    }

    std::vector<std::vector<int>> aButtonsPerThread(OPENING_THREADS);
    std::vector<std::thread> aThreads;
    for (std::vector<int>& rButtons : aButtonsPerThread)
        aThreads.emplace_back([this, &rButtons] { rButtons = openAndCloseWindows(); });
    std::vector<std::string> aProblems;
    for (int nRound = 0; nRound < ROUNDS_OF_WORK; ++nRound)
        for (const workbench::TextWindow& rWindow : aWorked)
            aProblems.push_back(testing_support::workWindow(rWindow, context()));
    for (std::thread& rThread : aThreads)
        rThread.join();

    EXPECT_EQ(aProblems, std::vector<std::string>(ROUNDS_OF_WORK * WORKED_WINDOWS));
    EXPECT_EQ(aButtonsPerThread, std::vector<std::vector<int>>(
                                     OPENING_THREADS, std::vector<int>(WINDOWS_PER_THREAD, 1)));
    EXPECT_EQ(context().journal.count("Job.failed"), 0u);
    EXPECT_EQ(context().journal.count("SystemShellExecute.launch"),
              static_cast<std::size_t>(ROUNDS_OF_WORK * WORKED_WINDOWS));
}

} // namespace
