// SPDX-License-Identifier: Apache-2.0
#include <TestHost.hxx>
#include <options/PersistentOptions.hxx>

#include <benchmark/benchmark.h>

using namespace vost;

namespace {

// Host and options are built once before the loop, so only the getter is timed. The options object
// takes the host's factory, so it is declared after the host and destroyed before it.
void BM_ReadSearchType(benchmark::State& state) {
    testing_support::TestHost host;
    PersistentOptions options(host.factory());
    for (auto _ : state)
        benchmark::DoNotOptimize(options.getSearchButtonState());
}
BENCHMARK(BM_ReadSearchType);

void BM_ReadLocalizedLabel(benchmark::State& state) {
    testing_support::TestHost host;
    PersistentOptions options(host.factory());
    for (auto _ : state)
        benchmark::DoNotOptimize(options.getString("vnd.qir.search:SearchOnWeb"));
}
BENCHMARK(BM_ReadLocalizedLabel);

// Every write is committed and flushed to disk, so this is mostly the file system's time.
void BM_StoreSearchType(benchmark::State& state) {
    testing_support::TestHost host;
    PersistentOptions options(host.factory());
    const OUString types[] = {OUString("SearchWeb"), OUString("SearchDocument")};
    // The index alternates the two values: 0, 1, 2 write SearchWeb, SearchDocument, SearchWeb, so
    // from the second write on each value differs from the one before.
    std::size_t i = 0;
    for (auto _ : state)
        options.setSearchButtonState(types[i++ % 2]);
}
BENCHMARK(BM_StoreSearchType)->Unit(benchmark::kMicrosecond);

// The profile folder is shared by all iterations, but each one builds a new host and destroys it
// within the timed loop, so teardown counts too.
void BM_StartHostAndReadEveryLayer(benchmark::State& state) {
    testing_support::TempDir profile;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            workbench::createStandInHost(testing_support::installedSetup(profile.path())));
}
BENCHMARK(BM_StartHostAndReadEveryLayer)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
