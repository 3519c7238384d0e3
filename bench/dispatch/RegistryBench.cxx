// SPDX-License-Identifier: Apache-2.0
// The dispatch registry as windows and bound toolbar items add up: Notify against the number
// of listeners of one command, and lookups against the number of open windows. Listeners are
// told one by one, so Notify should grow linearly with them; windows are found through an
// index, so a lookup should cost the same at any number of them.
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <dispatch/BaseDispatch.hxx>
#include <dispatch/ListenerHelper.hxx>

#include <benchmark/benchmark.h>

using namespace vost;

namespace {

class CountingListener : public WeakImplHelper1<XStatusListener> {
public:
    void statusChanged(const FeatureStateEvent&) override { ++m_nTold; }
    void disposing(const EventObject&) override {}

private:
    std::int64_t m_nTold = 0;
};

/// `nWindows` open text windows, each with a dispatch object for "SearchText"; closed again,
/// registry entries with them, when it goes.
class OpenWindows {
public:
    explicit OpenWindows(std::int64_t nWindows) {
        for (std::int64_t n = 0; n < nWindows; ++n) {
            workbench::TextWindow aWindow = testing_support::openText(m_aHost.host(), {"hello"});
            aListenerHelper.AddDispatch(new BaseDispatch(m_aHost.factory(), aWindow.frame),
                                        aWindow.frame, "SearchText");
            m_aFrames.push_back(aWindow.frame);
        }
    }
    ~OpenWindows() {
        for (const Reference<XFrame>& xFrame : m_aFrames)
            xFrame->dispose();
    }
    OpenWindows(const OpenWindows&) = delete;
    OpenWindows& operator=(const OpenWindows&) = delete;

    /// A window of the same host that the registry does not know.
    Reference<XFrame> openUnregistered() {
        const Reference<XFrame> xFrame = testing_support::openText(m_aHost.host(), {"new"}).frame;
        m_aFrames.push_back(xFrame);
        return xFrame;
    }
    /// The window opened last.
    const Reference<XFrame>& last() const { return m_aFrames.back(); }

private:
    testing_support::TestHost m_aHost;
    std::vector<Reference<XFrame>> m_aFrames;
};

void Notify_Listeners(benchmark::State& rState) {
    const OpenWindows aWindows(1);
    for (std::int64_t n = 0; n < rState.range(0); ++n)
        aListenerHelper.AddListener(aWindows.last(), new CountingListener(), "SearchText");
    FeatureStateEvent aEvent;
    aEvent.IsEnabled = true;
    for (auto _ : rState)
        aListenerHelper.Notify(aWindows.last(), "SearchText", aEvent);
    rState.SetComplexityN(rState.range(0));
    rState.SetItemsProcessed(rState.iterations() * rState.range(0));
}
BENCHMARK(Notify_Listeners)->RangeMultiplier(8)->Range(1, 4096)->Complexity(benchmark::oN);

void GetDispatch_Windows(benchmark::State& rState) {
    const OpenWindows aWindows(rState.range(0));
    for (auto _ : rState)
        benchmark::DoNotOptimize(aListenerHelper.GetDispatch(aWindows.last(), "SearchText"));
    rState.SetComplexityN(rState.range(0));
}
BENCHMARK(GetDispatch_Windows)->RangeMultiplier(4)->Range(1, 1024)->Complexity(benchmark::oN);

// A window the registry does not know yet, as the protocol handler asks for each command of
// a new window before it registers one: one query for its identity, one look in the index.
void GetDispatch_UnknownWindow(benchmark::State& rState) {
    const OpenWindows aWindows(rState.range(0));
    OpenWindows aUnregistered(0);
    const Reference<XFrame> xUnknown = aUnregistered.openUnregistered();
    for (auto _ : rState)
        benchmark::DoNotOptimize(aListenerHelper.GetDispatch(xUnknown, "SearchText"));
    rState.SetComplexityN(rState.range(0));
}
BENCHMARK(GetDispatch_UnknownWindow)->RangeMultiplier(4)->Range(1, 1024)->Complexity(benchmark::oN);

void Notify_Windows(benchmark::State& rState) {
    const OpenWindows aWindows(rState.range(0));
    aListenerHelper.AddListener(aWindows.last(), new CountingListener(), "SearchText");
    FeatureStateEvent aEvent;
    for (auto _ : rState)
        aListenerHelper.Notify(aWindows.last(), "SearchText", aEvent);
    rState.SetComplexityN(rState.range(0));
}
BENCHMARK(Notify_Windows)->RangeMultiplier(4)->Range(1, 1024)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
