// SPDX-License-Identifier: Apache-2.0
// One workbench session with three text windows, of 10, 1,000 and 100,000 short paragraphs,
// driven one command at a time from the benchmark's thread: each benchmark switches to the
// window of its size and times a command from the moment the session takes it until it asks
// for the next line, which takes in what the command costs the host and the add-on and what
// drawing the window after it costs. The counter "bytes" is what the session printed for it.
#include "DrivenSession.hxx"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

/// The paragraphs of a document, each a short sentence like those a person writes.
std::filesystem::path writeDocument(const std::filesystem::path& folder, int nParagraphs) {
    const std::filesystem::path file = folder / (std::to_string(nParagraphs) + ".txt");
    std::ofstream out(file);
    for (int i = 1; i <= nParagraphs; ++i)
        out << "Paragraph " << i << " tells of the harbour, its lighthouse and the ferry.\n";
    return file;
}

/// The session, with one window per document size: window 1 has 10 paragraphs, 2 has 1,000,
/// 3 has 100,000.
session_bench::DrivenSession& session() {
    static session_bench::DrivenSession s(
        [](workbench_app::SessionOptions& rOptions, const std::filesystem::path& rFolder) {
            rOptions.urlHandler = "true";
            for (const int nParagraphs : {10, 1000, 100000})
                rOptions.files.push_back(writeDocument(rFolder, nParagraphs));
        });
    return s;
}

/// The window of the benchmark's size, with the search type `searchType` chosen.
void prepare(const benchmark::State& state, const char* pSearchType) {
    session().run("switch " + std::to_string(state.range(0) + 1));
    session().run("list");
    session().run(std::string("choose ") + pSearchType);
    session().run("clear");
}

void timeCommands(benchmark::State& state, const std::vector<std::string>& lines) {
    std::size_t nBytes = 0;
    std::size_t nCommands = 0;
    for (auto _ : state)
        for (const std::string& line : lines) {
            nBytes += session().run(line);
            ++nCommands;
        }
    state.counters["bytes"] = double(nBytes) / double(nCommands);
    state.counters["paragraphs"] = state.range(0) == 0 ? 10 : state.range(0) == 1 ? 1000 : 100000;
}

void BM_Clear(benchmark::State& state) {
    prepare(state, "Search the Web");
    timeCommands(state, {"clear"});
}

/// Each time into an empty box, so the box does not grow with the iterations.
void BM_Type(benchmark::State& state) {
    prepare(state, "Search the Web");
    std::size_t nBytes = 0;
    for (auto _ : state) {
        nBytes += session().run("type lighthouse");
        state.PauseTiming();
        session().run("clear");
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(nBytes) / double(state.iterations());
}

/// Enter runs a web search, which hands the URL to a handler that does nothing.
void BM_EnterWebSearch(benchmark::State& state) {
    prepare(state, "Search the Web");
    session().run("type lighthouse");
    timeCommands(state, {"enter"});
}

/// A term every paragraph holds: each search finds the next one.
void BM_DocumentSearchNext(benchmark::State& state) {
    prepare(state, "Search in Document");
    session().run("type ferry");
    timeCommands(state, {"enter"});
}

/// A term no paragraph holds: the search goes to the end and wraps to the start.
void BM_DocumentSearchMiss(benchmark::State& state) {
    prepare(state, "Search in Document");
    session().run("type zeppelin");
    timeCommands(state, {"enter"});
}

// Arguments 0, 1, 2: the windows of 10, 1,000 and 100,000 paragraphs.
BENCHMARK(BM_Clear)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Type)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EnterWebSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DocumentSearchNext)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DocumentSearchMiss)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
