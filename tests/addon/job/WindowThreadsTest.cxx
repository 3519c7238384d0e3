// SPDX-License-Identifier: Apache-2.0
// Documents opened on several threads at once while the user works windows that are already
// open, resets the main toolbars of their modules, opens context menus and toggles the search
// toolbar. Windows belong to the host's user-interface thread, the test's own: a thread that
// opens a document hands its window to that thread to be shown, and its closing too, and the
// user-interface thread serves them between the things the user does. So every window, also
// those opened elsewhere, has the add-on's protocol handler and its job's set-up, and a reset
// reaches windows that other threads are opening and closing.
#include <AddonServices.hxx>
#include <DispatchFixture.hxx>
#include <SetupFixture.hxx>
#include <ToolbarResources.hxx>
#include <WindowSoak.hxx>

#include <job/MyListener.hxx>

#include <services/documents/drawing/DrawingWindow.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace vost;
using testing_support::STANDARD_TOOLBAR_URL;

namespace {

constexpr std::size_t WORKED_WINDOWS = 2;
constexpr std::size_t ROUNDS_OF_WORK = 15;
constexpr std::size_t OPENING_THREADS = 4;
constexpr std::size_t WINDOWS_PER_THREAD = 8;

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

    /// The user resets the main toolbar of text and drawing documents: every open window of
    /// those modules rebuilds it, those that other threads are opening and closing too.
    void resetMainToolbars() {
        for (const char* pModule :
             {workbench::TEXT_DOCUMENT_MODULE, workbench::DRAWING_DOCUMENT_MODULE})
            setup_test::moduleConfiguration(host().host(), pModule)
                ->resetToolbar(OUString(STANDARD_TOOLBAR_URL));
    }

    /// Opens windows one after another on the calling thread, text and drawing windows in
    /// turn, routes the add-on's commands in each and closes it again; how often each had the
    /// toggle button on its main toolbar.
    std::vector<int> openAndCloseWindows() {
        std::vector<int> aButtons;
        for (std::size_t nWindow = 0; nWindow < WINDOWS_PER_THREAD; ++nWindow) {
            const bool bText = nWindow % 2 == 0;
            const Reference<XFrame> xFrame =
                bText ? Reference<XFrame>(testing_support::openText(host().host(), {"text"}).frame)
                      : Reference<XFrame>(
                            workbench::openDrawingWindow(host().host().context, {}).frame);
            // What the user sees of a window is the user-interface thread's to read.
            aButtons.push_back(context().userInterface.call([&] {
                routeSearchCommands(xFrame);
                return setup_test::toggleButtonsOn(xFrame,
                                                   bText ? workbench::TEXT_DOCUMENT_MODULE
                                                         : workbench::DRAWING_DOCUMENT_MODULE);
            }));
            xFrame->dispose();
        }
        ++m_nFinishedThreads;
        return aButtons;
    }

    std::atomic<std::size_t> m_nFinishedThreads = 0;
};

TEST_F(WindowThreadsTest, DocumentsOpenOnSeveralThreadsWhileTheUserWorksOpenWindows) {
    std::vector<workbench::TextWindow> aWorked;
    for (std::size_t nWindow = 0; nWindow < WORKED_WINDOWS; ++nWindow) {
        aWorked.push_back(openTextWindow({"search for this"}));
        routeSearchCommands(aWorked.back().frame);
    }

    std::vector<std::vector<int>> aButtonsPerThread(OPENING_THREADS);
    std::vector<std::thread> aThreads;
    for (std::vector<int>& rButtons : aButtonsPerThread)
        aThreads.emplace_back([this, &rButtons] { rButtons = openAndCloseWindows(); });
    // The user goes on working until every thread is done, serving what they hand over.
    std::vector<std::string> aProblems;
    std::size_t nRounds = 0;
    for (; nRounds < ROUNDS_OF_WORK || m_nFinishedThreads < OPENING_THREADS; ++nRounds) {
        for (const workbench::TextWindow& rWindow : aWorked)
            aProblems.push_back(testing_support::workWindow(rWindow, context()));
        resetMainToolbars();
        context().userInterface.runHanded();
    }
    for (std::thread& rThread : aThreads)
        rThread.join();

    EXPECT_EQ(aProblems, std::vector<std::string>(nRounds * WORKED_WINDOWS));
    EXPECT_EQ(aButtonsPerThread, std::vector<std::vector<int>>(
                                     OPENING_THREADS, std::vector<int>(WINDOWS_PER_THREAD, 1)));
    EXPECT_EQ(context().journal.count("Job.failed"), 0u);
    EXPECT_EQ(context().journal.count("SystemShellExecute.launch"), nRounds * WORKED_WINDOWS);
}

} // namespace
