// SPDX-License-Identifier: Apache-2.0
// The cost of setting up one more document window while many are open: the job run for the
// new window's document (its module identified, its document event listener, its frame layout
// listener with the module's UI configuration, the toggle button on its main toolbar). None of
// these should depend on the other windows, so the cost per window should stay flat from 10 to
// 1,000 open windows. Opening and closing the window itself is the host's and not measured.
// The open windows are of the new window's module, or of another one: the host keeps a list of
// each module's windows, which its opening and closing change.
//
// SetUpWholeWindow measures all a person waits for when a text window opens in a host with the
// add-on installed, the host's own work included: the window, the job run by the host's job
// mechanism, the search toolbar bound through the protocol handler the frame makes, and then
// the context menu of the selected text with the search submenu.
#include <AddonServices.hxx>
#include <TestHost.hxx>

#include <dispatch/MyProtocolHandler.hxx>
#include <job/MyListener.hxx>

#include <services/documents/frame/ContentlessController.hxx>
#include <services/documents/frame/DocumentWindow.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/ModuleWindow.hxx>
#include <services/documents/text/TextWindow.hxx>
#include <services/ui/menus/OpenContextMenu.hxx>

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

/// The one host with the add-on installed whole: the add-on's options store is bound to the
/// service manager of its first caller for the whole process.
workbench::StandInHost& installedAddonHost() {
    static const testing_support::TempDir s_aProfile;
    static workbench::StandInHost s_aHost = [] {
        workbench::StandInHost aHost = testing_support::longRunningHost(s_aProfile.path());
        testing_support::registerAddonServices(aHost, MyListener::st_createInstance,
                                               MyProtocolHandler_createInstance);
        return aHost;
    }();
    return s_aHost;
}

workbench::TextWindow openTextWindow(const workbench::StandInHost& rHost) {
    workbench::TextDocumentContent aContent;
    aContent.paragraphs.push_back(OUString("search for this"));
    return workbench::openTextWindow(rHost.context, std::move(aContent));
}

void SetUpWholeWindow_OpenWindows(benchmark::State& rState) {
    const workbench::StandInHost& rHost = installedAddonHost();
    std::vector<workbench::TextWindow> aOpen;
    for (std::int64_t n = 0; n < rState.range(0); ++n)
        aOpen.push_back(openTextWindow(rHost));
    for (auto _ : rState) {
        const workbench::TextWindow aWindow = openTextWindow(rHost);
        aWindow.view->selectRange(0, 6);
        benchmark::DoNotOptimize(workbench::openContextMenu(aWindow.view, Point{1, 1}));
        rState.PauseTiming();
        aWindow.frame->dispose();
        rState.ResumeTiming();
    }
    for (const workbench::TextWindow& rWindow : aOpen)
        rWindow.frame->dispose();
}
BENCHMARK(SetUpWholeWindow_OpenWindows)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
