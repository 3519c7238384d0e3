// SPDX-License-Identifier: Apache-2.0
// The "did you mean" suggestions for an unknown word, from a slip of a few letters to a word of
// ten million: the complexity Google Benchmark fits must be linear at most (a word too long to
// be a slip is not compared at all, so it costs the same at any length).
#include <Command.hxx>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_SuggestionsForAnUnknownWord(benchmark::State& state) {
    const std::string word(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(workbench_app::unknownCommandMessage(word));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SuggestionsForAnUnknownWord)
    ->RangeMultiplier(10)
    ->Range(10, 10'000'000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
