// SPDX-License-Identifier: Apache-2.0
// One workbench session with three text windows, of 10, 1,000 and 100,000 short paragraphs,
// driven one command at a time from the benchmark's thread: each benchmark switches to the
// window of its size and times a command from the moment the session takes it until it asks
// for the next line, which takes in what the command costs the host and the add-on and what
// drawing the window after it costs. The counter "bytes" is what the session printed for it.
//
// The add-on keeps its options store, bound to the first session's host, for as long as it is
// loaded: so the process runs one session, and the library stays mapped once it has ended.
#include <InstalledSession.hxx>
#include <RunSession.hxx>
#include <TestHost.hxx>

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <dlfcn.h>
#include <fstream>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>

namespace {

/// Counts what is written to it and keeps none of it.
class CountingBuffer final : public std::streambuf {
public:
    std::size_t count() const { return m_nCount; }

protected:
    int overflow(int c) override {
        ++m_nCount;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        m_nCount += static_cast<std::size_t>(n);
        return n;
    }

private:
    std::size_t m_nCount = 0;
};

/// The session's lines, handed over one at a time: run() gives the session a line and returns
/// once the session asks for the next one, so the command and its drawing are done.
class CommandChannel final : public workbench_app::LineSource {
public:
    std::optional<std::string> nextLine() override {
        std::unique_lock<std::mutex> lock(m_aMutex);
        m_bWaiting = true;
        m_aChanged.notify_all();
        m_aChanged.wait(lock, [&] { return m_oLine.has_value() || m_bEnded; });
        m_bWaiting = false;
        std::optional<std::string> line;
        line.swap(m_oLine);
        return line;
    }
    bool isInteractive() const override { return false; }

    void run(std::string line) {
        std::unique_lock<std::mutex> lock(m_aMutex);
        m_aChanged.wait(lock, [&] { return m_bWaiting && !m_oLine; });
        m_oLine = std::move(line);
        m_aChanged.notify_all();
        m_aChanged.wait(lock, [&] { return m_bWaiting && !m_oLine; });
    }
    void end() {
        std::unique_lock<std::mutex> lock(m_aMutex);
        m_aChanged.wait(lock, [&] { return m_bWaiting && !m_oLine; });
        m_bEnded = true;
        m_aChanged.notify_all();
    }

private:
    std::mutex m_aMutex;
    std::condition_variable m_aChanged;
    std::optional<std::string> m_oLine;
    bool m_bWaiting = false;
    bool m_bEnded = false;
};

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
class BenchSession {
public:
    BenchSession() : m_aOut(&m_aCount) {
        m_pAddon = dlopen(TREVIK_ADDON_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        m_aOptions = testing_support::installedSessionOptions(m_aFolder.path() / "profile");
        m_aOptions.urlHandler = "true";
        for (const int nParagraphs : {10, 1000, 100000})
            m_aOptions.files.push_back(writeDocument(m_aFolder.path(), nParagraphs));
        m_aThread =
            std::thread([this] { workbench_app::runSession(m_aOptions, m_aLines, m_aOut); });
    }
    ~BenchSession() {
        m_aLines.end();
        m_aThread.join();
    }

    /// Runs `line`; returns how many bytes it printed.
    std::size_t run(const std::string& line) {
        const std::size_t nBefore = m_aCount.count();
        m_aLines.run(line);
        return m_aCount.count() - nBefore;
    }

private:
    testing_support::TempDir m_aFolder;
    void* m_pAddon = nullptr;
    workbench_session::SessionOptions m_aOptions;
    CountingBuffer m_aCount;
    std::ostream m_aOut;
    CommandChannel m_aLines;
    std::thread m_aThread;
};

BenchSession& session() {
    static BenchSession s;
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
