// SPDX-License-Identifier: Apache-2.0
// One desktop session on the offscreen platform, with the add-on. What a person waits for,
// each against the frame budget of 16 ms (a frame at 60 Hz; the counter "of_frame" is the
// share of it one iteration takes):
// - OpenTextWindow: File > New text document until the window, its two toolbars and its
//   document are painted (QWidget::grab renders every widget of it);
// - KeystrokeInSearchBox: one key typed into the search box until the views have followed the
//   host (the refresh Qt runs once idle) and the search toolbar is painted again.
//
// The add-on keeps its options store, bound to the first session's host, for as long as it is
// loaded: so the process runs one session, and the library stays mapped once it has ended.
#include <DesktopSession.hxx>
#include <DesktopWindow.hxx>
#include <InstalledSession.hxx>
#include <SearchBoxView.hxx>
#include <TestHost.hxx>
#include <ToolbarView.hxx>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace {

constexpr double FRAME_BUDGET_SECONDS = 0.016;

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class BenchDesktop {
public:
    BenchDesktop() {
        m_pAddon = dlopen(TREVIK_ADDON_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_pApplication = std::make_unique<QApplication>(m_nArgc, m_aArgv);
        workbench_session::SessionOptions options =
            testing_support::installedSessionOptions(m_aFolder.path() / "profile");
        options.urlHandler = "true";
        workbench_desktop::DesktopPrompts prompts = workbench_desktop::messageBoxPrompts();
        prompts.warn = [](const std::string&) {};
        m_pSession = std::make_unique<workbench_desktop::DesktopSession>(options, prompts);
        settle();
    }
    ~BenchDesktop() {
        m_pSession.reset();
        m_pApplication.reset();
    }
    workbench_desktop::DesktopSession& session() { return *m_pSession; }

private:
    void* m_pAddon = nullptr;
    int m_nArgc = 1;
    char m_aName[14] = "desktop_bench";
    char* m_aArgv[2] = {m_aName, nullptr};
    testing_support::TempDir m_aFolder;
    std::unique_ptr<QApplication> m_pApplication;
    std::unique_ptr<workbench_desktop::DesktopSession> m_pSession;
};

BenchDesktop& desktop() {
    static BenchDesktop s_aDesktop;
    return s_aDesktop;
}

void reportAgainstFrame(benchmark::State& state) {
    state.counters["of_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_BUDGET_SECONDS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OpenTextWindow(benchmark::State& state) {
    workbench_desktop::DesktopSession& session = desktop().session();
    const workbench_session::DocumentKind& text = *workbench_session::findDocumentKind("text");
    for (auto _ : state) {
        workbench_desktop::DesktopWindow& window = session.openNew(text);
        settle();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        session.close(window);
        settle();
        state.ResumeTiming();
    }
    reportAgainstFrame(state);
}
BENCHMARK(OpenTextWindow)->Unit(benchmark::kMillisecond);

void KeystrokeInSearchBox(benchmark::State& state) {
    workbench_desktop::DesktopWindow& window = *desktop().session().windows().front();
    QLineEdit& line = *window.searchToolbar().searchBox()->lineEdit();
    bool bType = true;
    for (auto _ : state) {
        // A letter, then it taken back: the box's text stays short.
        QTest::keyClick(&line, bType ? Qt::Key_A : Qt::Key_Backspace);
        settle();
        benchmark::DoNotOptimize(window.searchToolbar().grab());
        bType = !bType;
    }
    reportAgainstFrame(state);
}
BENCHMARK(KeystrokeInSearchBox)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
