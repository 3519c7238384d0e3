// SPDX-License-Identifier: Apache-2.0
// The workbench as a person starts it: the process starts, the host loads and installs the
// add-on, opens the default document, runs one web search (to a URL handler that does nothing)
// and closes everything again. Beside it the same program started only to print its version,
// which costs the process start alone; the counter "ratio" is how many times that one run
// costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// Runs the workbench with `arguments`, standard input from `input` (or /dev/null), its output
/// discarded; returns how long it took. A run that fails ends the benchmark.
Clock::duration runWorkbench(std::vector<std::string> arguments, const std::string& input) {
    arguments.insert(arguments.begin(), TREVIK_WORKBENCH);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (error != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error("the workbench run failed");
    return Clock::now() - start;
}

/// A fresh profile, and the script of one web search.
class Files {
public:
    Files() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wb-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_aFolder = pattern;
        m_aScript = (m_aFolder / "search.commands").string();
        FILE* pFile = std::fopen(m_aScript.c_str(), "w");
        if (!pFile)
            throw std::runtime_error("cannot write the script");
        std::fputs("type lighthouse\nenter\nquit\n", pFile);
        std::fclose(pFile);
    }
    ~Files() { std::filesystem::remove_all(m_aFolder); }
    std::string profile() const { return (m_aFolder / "profile").string(); }
    const std::string& script() const { return m_aScript; }

private:
    std::filesystem::path m_aFolder;
    std::string m_aScript;
};

void BM_WholeSessionBesideVersion(benchmark::State& state) {
    const Files files;
    Clock::duration session{};
    Clock::duration version{};
    for (auto _ : state) {
        session += runWorkbench(
            {"--profile", files.profile(), "--url-handler", URL_HANDLER_RECORDER}, files.script());
        state.PauseTiming();
        version += runWorkbench({"--version"}, "/dev/null");
        state.ResumeTiming();
    }
    state.counters["ratio"] = double(session.count()) / double(version.count());
    state.counters["version_ms"] =
        std::chrono::duration<double, std::milli>(version).count() / double(state.iterations());
}
BENCHMARK(BM_WholeSessionBesideVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
