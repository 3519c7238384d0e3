// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <menu/MenuExtender.hxx>

#include <vost/frame/XFrame.hxx>
#include <vost/text/XTextRange.hxx>

#include <benchmark/benchmark.h>

using namespace vost;

namespace {

constexpr char PARAGRAPH[] = "The quick brown fox jumps over the lazy dog, again and again.";

/// A text document of `nParagraphs` paragraphs with the cursor inside a word of the middle one,
/// six characters from its start.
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

/// The word at the cursor each time right after one character at `nEditAt` was typed again.
void wordAtCursorAfterAnEditAt(benchmark::State& state, std::int32_t nEditAt,
                               workbench::TextWindow& rWindow) {
    workbench::TextBody& rBody = rWindow.document->body();
    for (auto _ : state) {
        state.PauseTiming();
        rBody.replace({nEditAt, nEditAt + 1}, rBody.textOf({nEditAt, nEditAt + 1}));
        state.ResumeTiming();
        benchmark::DoNotOptimize(wordAtCursor(rWindow));
    }
    state.SetComplexityN(state.range(0));
    rWindow.frame->dispose();
}

void BM_WordAtCursorAfterAnEdit(benchmark::State& state) {
    testing_support::TestHost host;
    workbench::TextWindow window = openLongText(host, state.range(0));
    wordAtCursorAfterAnEditAt(state, 0, window);
}
BENCHMARK(BM_WordAtCursorAfterAnEdit)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

/// The edit is in the cursor's own paragraph, so that paragraph is segmented again each time.
void BM_WordAtCursorAfterAnEditInItsParagraph(benchmark::State& state) {
    testing_support::TestHost host;
    workbench::TextWindow window = openLongText(host, state.range(0));
    wordAtCursorAfterAnEditAt(state, window.view->selectedSpans().front().start - 6, window);
}
BENCHMARK(BM_WordAtCursorAfterAnEditInItsParagraph)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
