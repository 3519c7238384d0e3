// SPDX-License-Identifier: Apache-2.0
// queryInterface for a type the object offers and for one it lacks, and the Reference query
// built on it. Each benchmark reports beside its time the heap allocations one call makes,
// counted by a replacement of the global operator new that every library of the process uses.
#include <vost/WeakImplHelper.hxx>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::int64_t> g_nAllocations{0};
} // namespace

// Out of line, so that the compiler does not pair the malloc inside with a delete it inlined.
[[gnu::noinline]] void* operator new(std::size_t nSize) {
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(nSize ? nSize : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace vost;

namespace {

struct XOffered : public XInterface {
    VOST_INTERFACE(XOffered, XInterface, "com.qir.vost.bench.XOffered")
    virtual int offered() = 0;
};

struct XLacking : public XInterface {
    VOST_INTERFACE(XLacking, XInterface, "com.qir.vost.bench.XLacking")
    virtual int lacking() = 0;
};

class Implementation : public WeakImplHelper1<XOffered> {
public:
    int offered() override { return 1; }
};

/// Runs `call` once per iteration and reports the allocations per call as "allocs".
template <class Call> void measure(benchmark::State& rState, Call call) {
    const Reference<XOffered> xObject(new Implementation);
    XInterface* pObject = xObject.get();
    call(pObject); // first use makes what is made once per type
    const std::int64_t nBefore = g_nAllocations.load(std::memory_order_relaxed);
    for (auto _ : rState)
        call(pObject);
    rState.counters["allocs"] =
        benchmark::Counter(double(g_nAllocations.load(std::memory_order_relaxed) - nBefore),
                           benchmark::Counter::kAvgIterations);
}

void QueryInterface_Offered(benchmark::State& rState) {
    measure(rState, [](XInterface* p) {
        Any aResult = p->queryInterface(typeOf<XOffered>());
        benchmark::DoNotOptimize(aResult);
    });
}
BENCHMARK(QueryInterface_Offered);

void QueryInterface_Lacking(benchmark::State& rState) {
    measure(rState, [](XInterface* p) {
        Any aResult = p->queryInterface(typeOf<XLacking>());
        benchmark::DoNotOptimize(aResult);
    });
}
BENCHMARK(QueryInterface_Lacking);

void ReferenceQuery_Offered(benchmark::State& rState) {
    measure(rState, [](XInterface* p) {
        Reference<XOffered> xFound(p, UNO_QUERY);
        benchmark::DoNotOptimize(xFound.get());
    });
}
BENCHMARK(ReferenceQuery_Offered);

void ReferenceQuery_Lacking(benchmark::State& rState) {
    measure(rState, [](XInterface* p) {
        Reference<XLacking> xFound(p, UNO_QUERY);
        benchmark::DoNotOptimize(xFound.get());
    });
}
BENCHMARK(ReferenceQuery_Lacking);

} // namespace

BENCHMARK_MAIN();
