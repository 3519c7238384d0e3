#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <menu/MenuExtender.hxx>

#include <vost/frame/XFrame.hxx>
#include <vost/text/XTextRange.hxx>

#include <benchmark/benchmark.h>

using namespace vost;

namespace {

constexpr char PARAGRAPH[] = "The quick brown fox jumps over the lazy dog, again and again.";

/// A text document of `nParagraphs` paragraphs with the cursor inside a word of the middle one.
workbench::TextWindow openLongText(testing_support::TestHost& rHost, std::int64_t nParagraphs) {
    workbench::TextWindow window = testing_support::openText(
        rHost.host(), std::vector<std::string>(static_cast<std::size_t>(nParagraphs), PARAGRAPH));
    const std::int32_t nParagraphLength = static_cast<std::int32_t>(sizeof(PARAGRAPH));
    window.view->placeCursor(static_cast<std::int32_t>(nParagraphs / 2) * nParagraphLength + 6);
    return window;
}

OUString wordAtCursor(const workbench::TextWindow& rWindow) {
    Reference<XTextRange> xSelRange;
    return MenuExtender::GetSelectedText(Reference<XFrame>(rWindow.frame), {}, xSelRange);
}

void BM_WordAtCursor(benchmark::State& state) {
    testing_support::TestHost host;
    workbench::TextWindow window = openLongText(host, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(wordAtCursor(window));
    state.SetComplexityN(state.range(0));
    window.frame->dispose();
}
BENCHMARK(BM_WordAtCursor)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

void BM_WordAtCursorAfterAnEdit(benchmark::State& state) {
    testing_support::TestHost host;
    workbench::TextWindow window = openLongText(host, state.range(0));
    workbench::TextBody& rBody = window.document->body();
    for (auto _ : state) {
        state.PauseTiming();
        rBody.replace({0, 1}, rBody.textOf({0, 1}));
        state.ResumeTiming();
        benchmark::DoNotOptimize(wordAtCursor(window));
    }
    state.SetComplexityN(state.range(0));
    window.frame->dispose();
}
BENCHMARK(BM_WordAtCursorAfterAnEdit)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

} // namespace

BENCHMARK_MAIN();
