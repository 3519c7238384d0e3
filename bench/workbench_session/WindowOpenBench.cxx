// SPDX-License-Identifier: Apache-2.0
// Opening one more text window in a workbench session while 10, 100 or 1,000 are open, as a
// person does with `open text`: the host's window, the add-on's job setting it up, its search
// toolbar bound and the window drawn, until the session asks for the next line. None of it
// should depend on the other windows: the goal is within 1.2 times of 10 windows at 1,000.
// Closing the new window again is not timed. The time is the wall clock's; the CPU time is the
// whole process's, the session's thread included, which a loaded machine disturbs less.
//
// OpenWindowMemory, run first so that no memory freed before is reused, opens 1,000 windows
// and gives how much the process's resident memory ("rss_kib_per_window") and its heap in use
// ("heap_kib_per_window") grew for each.
#include "DrivenSession.hxx"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

const std::string OPEN_TEXT_WINDOW = "open text search for this";

/// The session, on the default document, with a URL handler that does nothing.
session_bench::DrivenSession& session() {
    static session_bench::DrivenSession s(
        [](workbench_app::SessionOptions& rOptions, const std::filesystem::path&) {
            rOptions.urlHandler = "true";
        });
    return s;
}

/// How many windows the session has open, the default document's counted.
std::int64_t g_nOpen = 1;

/// Opens or closes windows until `nWindows` are open; the newest is the current one.
void keepOpen(std::int64_t nWindows) {
    for (; g_nOpen < nWindows; ++g_nOpen)
        session().run(OPEN_TEXT_WINDOW);
    for (; g_nOpen > nWindows; --g_nOpen)
        session().run("close");
}

/// The process's resident memory in KiB.
double residentKib() {
    std::ifstream statm("/proc/self/statm");
    double nPages = 0;
    double nResident = 0;
    statm >> nPages >> nResident;
    return nResident * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

/// What the process's heap holds in use, in KiB.
double heapInUseKib() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

/// How much `measure` grew for each of `nWindows` windows opened.
template <class Measure> double growthPerWindow(std::int64_t nWindows, Measure measure) {
    keepOpen(1);
    const double nBefore = measure();
    keepOpen(1 + nWindows);
    const double nAfter = measure();
    keepOpen(1);
    return (nAfter - nBefore) / double(nWindows);
}

/// The resident memory first: with the heap fresh, it grows by what the windows hold and what
/// the journal takes until it is full. Then the heap in use, over the same windows opened
/// again, with the journal full: what each window itself holds.
void OpenWindowMemory(benchmark::State& rState) {
    for (auto _ : rState) {
        rState.counters["rss_kib_per_window"] = growthPerWindow(rState.range(0), residentKib);
        rState.counters["heap_kib_per_window"] = growthPerWindow(rState.range(0), heapInUseKib);
    }
}
BENCHMARK(OpenWindowMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenWindow_OpenWindows(benchmark::State& rState) {
    keepOpen(rState.range(0));
    std::size_t nBytes = 0;
    for (auto _ : rState) {
        nBytes += session().run(OPEN_TEXT_WINDOW);
        rState.PauseTiming();
        session().run("close");
        rState.ResumeTiming();
    }
    rState.counters["bytes"] = double(nBytes) / double(rState.iterations());
}
BENCHMARK(OpenWindow_OpenWindows)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
