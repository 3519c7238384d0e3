// SPDX-License-Identifier: Apache-2.0
// The word under the cursor, asked for the first time in a paragraph of 620 characters, 62 KB
// and 6.2 MB (one paragraph, no breaks): what a person waits for when a search starts from a
// bare cursor in a long paragraph. The boundaries are new for each query, so nothing is known
// of the paragraph before it; the second query in the same paragraph is shown beside it.
#include <services/documents/text/TextBoundaries.hxx>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::u16string paragraphOf(std::int64_t nCharacters) {
    const std::u16string aSentence = u"Words and more words, ninety-one sorts of them; ";
    std::u16string aText;
    while (static_cast<std::int64_t>(aText.size()) < nCharacters)
        aText += aSentence;
    aText.resize(static_cast<std::size_t>(nCharacters));
    return aText;
}

void FirstWordQuery_ParagraphLength(benchmark::State& rState) {
    const std::u16string aText = paragraphOf(rState.range(0));
    const auto nMiddle = static_cast<std::int32_t>(aText.size() / 2);
    for (auto _ : rState) {
        rState.PauseTiming();
        auto pBoundaries = std::make_unique<workbench::TextBoundaries>(aText, "en_US");
        rState.ResumeTiming();
        benchmark::DoNotOptimize(pBoundaries->startOfWord(nMiddle));
        rState.PauseTiming();
        pBoundaries.reset();
        rState.ResumeTiming();
    }
}
BENCHMARK(FirstWordQuery_ParagraphLength)
    ->Arg(620)
    ->Arg(62000)
    ->Arg(6200000)
    ->Unit(benchmark::kMicrosecond);

void NextWordQuery_ParagraphLength(benchmark::State& rState) {
    const std::u16string aText = paragraphOf(rState.range(0));
    const auto nMiddle = static_cast<std::int32_t>(aText.size() / 2);
    const workbench::TextBoundaries aBoundaries(aText, "en_US");
    benchmark::DoNotOptimize(aBoundaries.startOfWord(nMiddle));
    std::int32_t nPos = nMiddle;
    for (auto _ : rState) {
        nPos = nPos + 7 < static_cast<std::int32_t>(aText.size()) ? nPos + 7 : nMiddle;
        benchmark::DoNotOptimize(aBoundaries.endOfWord(nPos));
    }
}
BENCHMARK(NextWordQuery_ParagraphLength)
    ->Arg(620)
    ->Arg(62000)
    ->Arg(6200000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
