// SPDX-License-Identifier: Apache-2.0
// Every host call enters through the host's seam, which journals it; a reaction of the add-on
// makes dozens. HostCall_* is one call with a text detail (the layout manager asked whether a
// toolbar is visible), in a host that journals as a long-running one does, and in one that
// journals no calls. After every command
// the workbench reports the URLs that command handed to the URL handler, from the journal:
// UrlReport_JournalHeld is that report after a command of 20 calls, against the number of
// entries the journal holds (the workbench's holds 10,000); it should not grow with them.
#include <TestHost.hxx>
#include <UrlHandlerReport.hxx>

#include <services/documents/text/TextWindow.hxx>
#include <services/ui/layout/LayoutManager.hxx>

#include <benchmark/benchmark.h>

#include <sstream>

using namespace vost;

namespace {

void hostCall(benchmark::State& rState, bool bJournalCalls) {
    const testing_support::TempDir aProfile;
    workbench::HostSetup aSetup = testing_support::installedSetup(aProfile.path());
    aSetup.journalCapacity = 4096;
    aSetup.journalCalls = bJournalCalls;
    const workbench::StandInHost aHost = workbench::createStandInHost(std::move(aSetup));
    workbench::TextDocumentContent aContent;
    aContent.paragraphs.push_back(OUString("hello"));
    const workbench::TextWindow aWindow =
        workbench::openTextWindow(aHost.context, std::move(aContent));
    const Reference<XLayoutManager> xLayout(ownLayoutManager(aWindow.frame).get());
    const OUString aToolbar("private:resource/toolbar/standardbar");
    for (auto _ : rState)
        benchmark::DoNotOptimize(xLayout->isElementVisible(aToolbar));
    aWindow.frame->dispose();
}
void HostCall_Journaled(benchmark::State& rState) { hostCall(rState, true); }
void HostCall_NotJournaled(benchmark::State& rState) { hostCall(rState, false); }
BENCHMARK(HostCall_Journaled);
BENCHMARK(HostCall_NotJournaled);

void UrlReport_JournalHeld(benchmark::State& rState) {
    // A journal that holds as many entries as it can, as a session's does after a while.
    workbench::HostSetup aSetup;
    aSetup.journalCapacity = static_cast<std::size_t>(rState.range(0));
    workbench::HostContext aContext(std::move(aSetup));
    for (std::int64_t n = 0; n < rState.range(0); ++n)
        aContext.note("Frame.open", "window");
    workbench_app::UrlHandlerReport aReport(aContext);
    std::ostringstream aOut;
    for (auto _ : rState) {
        rState.PauseTiming();
        for (int n = 0; n < 20; ++n)
            aContext.note("Frame.open", "window");
        aContext.note("SystemShellExecute.launch", "https://example.org/");
        aOut.str({});
        rState.ResumeTiming();
        aReport.report(std::chrono::milliseconds(0), aOut);
    }
    if (aOut.str().find("example.org") == std::string::npos)
        rState.SkipWithError("the report missed the launch");
}
BENCHMARK(UrlReport_JournalHeld)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
