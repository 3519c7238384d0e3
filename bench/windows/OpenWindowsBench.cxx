// SPDX-License-Identifier: Apache-2.0
// A host with the add-on installed whole (its job, its protocol handler), with 10, 1,000 or
// 5,000 text windows open, and what a person does in the newest one: the search toolbar hidden
// and shown with the toggle, a web search from the search box, a whole new window set up with
// its context menu opened. None of these should depend on the other windows; the goal is
// within 1.2 times of 10 windows at 5,000. Ending a session closes every window, so it grows
// with their number, but closing one window should not: the goal is 100 ms for 5,000.
// The URL of a web search stops at a shell-execute service that only keeps it.
#include <AddonServices.hxx>
#include <TestHost.hxx>
#include <ToolbarControlOf.hxx>

#include <dispatch/MyProtocolHandler.hxx>
#include <job/MyListener.hxx>

#include <services/documents/text/TextWindow.hxx>
#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>

#include <vost/system/XSystemShellExecute.hxx>

#include <benchmark/benchmark.h>

#include <vector>

using namespace vost;

namespace {

/// Keeps the URL it is handed; starts nothing.
class KeepingShellExecute : public WeakImplHelper1<XSystemShellExecute> {
public:
    void execute(const OUString& aCommand, const OUString&, std::int32_t) override {
        m_aLast = aCommand;
    }
    OUString m_aLast;
};

/// The one host with the add-on installed whole: the add-on's options store is bound to the
/// service manager of its first caller for the whole process.
class InstalledHost {
public:
    InstalledHost()
        : m_aHost(testing_support::longRunningHost(m_aProfile.path())),
          m_xShell(new KeepingShellExecute()) {
        testing_support::registerAddonServices(m_aHost, MyListener::st_createInstance,
                                               MyProtocolHandler_createInstance);
        const Reference<KeepingShellExecute> xShell = m_xShell;
        m_aHost.serviceManager->registerService(
            "com.qir.vost.system.SystemShellExecute", [xShell](const Sequence<Any>&) {
                return Reference<XInterface>(static_cast<XSystemShellExecute*>(xShell.get()));
            });
    }
    workbench::TextWindow openWindow() const {
        workbench::TextDocumentContent aContent;
        aContent.paragraphs.push_back(OUString("search for this"));
        return workbench::openTextWindow(m_aHost.context, std::move(aContent));
    }
    const OUString& lastUrl() const { return m_xShell->m_aLast; }

private:
    testing_support::TempDir m_aProfile;
    workbench::StandInHost m_aHost;
    Reference<KeepingShellExecute> m_xShell;
};

InstalledHost& installedHost() {
    static InstalledHost s_aHost;
    return s_aHost;
}

/// `nWindows` windows of the installed host, open while it lives.
class OpenWindows {
public:
    explicit OpenWindows(std::int64_t nWindows) {
        for (std::int64_t n = 0; n < nWindows; ++n)
            m_aWindows.push_back(installedHost().openWindow());
    }
    ~OpenWindows() { closeAll(); }
    OpenWindows(const OpenWindows&) = delete;
    OpenWindows& operator=(const OpenWindows&) = delete;

    void closeAll() {
        for (const workbench::TextWindow& rWindow : m_aWindows)
            rWindow.frame->dispose();
        m_aWindows.clear();
    }
    const workbench::TextWindow& newest() const { return m_aWindows.back(); }

private:
    std::vector<workbench::TextWindow> m_aWindows;
};

template <class Control>
Control* controlOf(const workbench::TextWindow& rWindow, const char* pToolbar,
                   const char* pCommandURL) {
    return testing_support::toolbarControlOf<Control>(*rWindow.frame.get(), pToolbar, pCommandURL);
}

void Toggle_OpenWindows(benchmark::State& rState) {
    const OpenWindows aWindows(rState.range(0));
    auto* pToggle = controlOf<workbench::ToolbarButton>(aWindows.newest(), "standardbar",
                                                        "vnd.qir.search:ToggleTrevikBar");
    if (!pToggle)
        return rState.SkipWithError("the main toolbar has no toggle button");
    for (auto _ : rState)
        if (!pToggle->click())
            rState.SkipWithError("the toggle did nothing");
}

void WebSearch_OpenWindows(benchmark::State& rState) {
    const OpenWindows aWindows(rState.range(0));
    auto* pBox =
        controlOf<workbench::SearchBox>(aWindows.newest(), "addon_Z7", "vnd.qir.search:SearchText");
    if (!pBox)
        return rState.SkipWithError("the search toolbar has no search box");
    for (auto _ : rState)
        if (!pBox->replaceText(OUString("open windows")) || !pBox->pressEnter())
            rState.SkipWithError("the search box took no search");
    if (installedHost().lastUrl().isEmpty())
        rState.SkipWithError("no URL reached the shell");
}

void SetUpWholeWindow_OpenWindows(benchmark::State& rState) {
    const OpenWindows aWindows(rState.range(0));
    for (auto _ : rState) {
        const workbench::TextWindow aWindow = installedHost().openWindow();
        aWindow.view->selectRange(0, 6);
        benchmark::DoNotOptimize(workbench::openContextMenu(aWindow.view, Point{1, 1}));
        rState.PauseTiming();
        aWindow.frame->dispose();
        rState.ResumeTiming();
    }
}

void CloseAllWindows(benchmark::State& rState) {
    for (auto _ : rState) {
        rState.PauseTiming();
        OpenWindows aWindows(rState.range(0));
        rState.ResumeTiming();
        aWindows.closeAll();
    }
}

#define WINDOW_COUNTS(bench)                                                                       \
    BENCHMARK(bench)->Arg(10)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)
WINDOW_COUNTS(Toggle_OpenWindows);
WINDOW_COUNTS(WebSearch_OpenWindows);
WINDOW_COUNTS(SetUpWholeWindow_OpenWindows);
BENCHMARK(CloseAllWindows)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
