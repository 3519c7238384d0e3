// The cost of setting up one more document window while many are open: the job run for the
// new window's document (its module identified, its document event listener, its frame layout
// listener with the module's UI configuration, the toggle button on its main toolbar). None of
// these should depend on the other windows, so the cost per window should stay flat from 10 to
// 1,000 open windows. Opening and closing the window itself is the host's and not measured.
// The open windows are of the new window's module, or of another one: the host keeps a list of
// each module's windows, which its opening and closing walk.
#include <TestHost.hxx>

#include <job/MyListener.hxx>

#include <services/frame/ContentlessController.hxx>
#include <services/frame/DocumentWindow.hxx>
#include <services/frame/ModuleIdentifiers.hxx>
#include <services/module/ModuleWindow.hxx>

#include <vost/NamedValue.hxx>
#include <vost/task/XJob.hxx>

#include <benchmark/benchmark.h>

#include <vector>

using namespace vost;

namespace {

const OUString MODULE(workbench::PRESENTATION_DOCUMENT_MODULE);
const OUString OTHER_MODULE(workbench::FORM_DESIGN_MODULE);

/// A host of its own for each run, so that what one run leaves registered with the module's
/// configuration does not reach the next; its journal keeps only the newest entries, as a
/// long-running host's.
class BenchHost {
public:
    BenchHost() : m_aHost(testing_support::longRunningHost(m_aProfile.path())) {}
    workbench::ModuleWindow openWindow(const OUString& rModule = MODULE) const {
        return workbench::openModuleWindow(m_aHost.context, rModule);
    }
    void setUp(const workbench::ModuleWindow& rWindow) const {
        const Sequence<NamedValue> lEnv{
            NamedValue{"Model", Any(Reference<XModel>(rWindow.document))}};
        const Reference<XJob> xJob(MyListener::st_createInstance(m_aHost.factory()), UNO_QUERY);
        xJob->execute(Sequence<NamedValue>{NamedValue{"Environment", Any(lEnv)}});
    }

private:
    testing_support::TempDir m_aProfile;
    workbench::StandInHost m_aHost;
};

void setUpWindowWhile(benchmark::State& rState, const OUString& rOpenModule) {
    const BenchHost aHost;
    std::vector<workbench::ModuleWindow> aOpen;
    for (std::int64_t n = 0; n < rState.range(0); ++n) {
        aOpen.push_back(aHost.openWindow(rOpenModule));
        aHost.setUp(aOpen.back());
    }
    for (auto _ : rState) {
        rState.PauseTiming();
        const workbench::ModuleWindow aWindow = aHost.openWindow();
        rState.ResumeTiming();
        aHost.setUp(aWindow);
        rState.PauseTiming();
        aWindow.frame->dispose();
        rState.ResumeTiming();
    }
    for (const workbench::ModuleWindow& rWindow : aOpen)
        rWindow.frame->dispose();
}
void SetUpWindow_SameModuleOpen(benchmark::State& rState) { setUpWindowWhile(rState, MODULE); }
void SetUpWindow_OtherModuleOpen(benchmark::State& rState) {
    setUpWindowWhile(rState, OTHER_MODULE);
}
BENCHMARK(SetUpWindow_SameModuleOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetUpWindow_OtherModuleOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
