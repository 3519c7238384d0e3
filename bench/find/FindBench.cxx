// SPDX-License-Identifier: Apache-2.0
// Find in a text document against its length, 10 to 800,000 paragraphs. A person waits for
// find next: the term found a few paragraphs after the cursor, found only after wrapping round
// to the start, and missing (the whole text read). The cost of reading the whole text is shown
// beside it by std::u16string_view::find of the missing term on the same text, so the matcher's
// own work (letter case folded) is what the two differ by.
#include <TestHost.hxx>

#include <services/documents/frame/DocumentController.hxx>
#include <services/documents/text/TextWindow.hxx>

#include <vost/PropertyValue.hxx>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

using namespace vost;

namespace {

constexpr char FILLER[] = "The quick brown fox jumps over the lazy dog, then rests a while.";
constexpr char NEAR_TERM[] = "Needle";
constexpr char FAR_TERM[] = "Pin";
constexpr char MISSING_TERM[] = "Haystack";

/// A text window of `nParagraphs` paragraphs with NEAR_TERM in lower case in the paragraph
/// after the middle one and FAR_TERM in the first, and the cursor at the start of the middle one.
class FindDocument {
public:
    explicit FindDocument(std::int64_t nParagraphs)
        : m_aHost(testing_support::longRunningHost(m_aProfile.path())) {
        workbench::TextDocumentContent aContent;
        const std::int64_t nMiddle = nParagraphs / 2;
        std::int32_t nMiddleStart = 0;
        for (std::int64_t n = 0; n < nParagraphs; ++n) {
            const std::string aText = n == nMiddle + 1 ? std::string("a needle here")
                                      : n == 0         ? std::string("a pin here")
                                                       : FILLER;
            if (n < nMiddle)
                nMiddleStart += static_cast<std::int32_t>(aText.size()) + 1;
            aContent.paragraphs.push_back(OUString::fromUtf8(aText));
        }
        m_aWindow = workbench::openTextWindow(m_aHost.context, std::move(aContent));
        m_nMiddle = nMiddleStart;
    }
    /// Find next of `pTerm` from the middle of the text, as the host's find command runs it.
    bool findFromMiddle(const char* pTerm) const {
        m_aWindow.view->selectRange(m_nMiddle, m_nMiddle);
        m_aWindow.view->executeCommand(
            OUString(workbench::EXECUTE_SEARCH_COMMAND),
            Sequence<PropertyValue>{PropertyValue{OUString(workbench::SEARCH_STRING_ARGUMENT),
                                                  0,
                                                  Any(OUString::createFromAscii(pTerm)),
                                                  {}}});
        return m_aWindow.view->selectedSpans().front().start != m_nMiddle;
    }
    std::u16string text() const {
        return std::u16string(m_aWindow.document->body().content().view());
    }

private:
    testing_support::TempDir m_aProfile;
    workbench::StandInHost m_aHost;
    workbench::TextWindow m_aWindow;
    std::int32_t m_nMiddle = 0;
};

/// One document per length for the whole run: making one of 800,000 paragraphs takes long.
const FindDocument& documentOf(std::int64_t nParagraphs) {
    static std::map<std::int64_t, std::unique_ptr<FindDocument>> s_aDocuments;
    std::unique_ptr<FindDocument>& rDocument = s_aDocuments[nParagraphs];
    if (!rDocument)
        rDocument = std::make_unique<FindDocument>(nParagraphs);
    return *rDocument;
}

void findBench(benchmark::State& rState, const char* pTerm, bool bFinds) {
    const FindDocument& rDocument = documentOf(rState.range(0));
    for (auto _ : rState)
        if (rDocument.findFromMiddle(pTerm) != bFinds)
            rState.SkipWithError("the find did not end as expected");
}

void Find_Found(benchmark::State& rState) { findBench(rState, NEAR_TERM, true); }
// Found only once the search has reached the end and starts again from the start.
void Find_Wrapping(benchmark::State& rState) { findBench(rState, FAR_TERM, true); }
void Find_Missing(benchmark::State& rState) { findBench(rState, MISSING_TERM, false); }

void StdFind_Missing(benchmark::State& rState) {
    const std::u16string aText = documentOf(rState.range(0)).text();
    const std::u16string aTerm = u"haystack";
    for (auto _ : rState)
        benchmark::DoNotOptimize(std::u16string_view(aText).find(aTerm));
}

#define FIND_LENGTHS(bench)                                                                        \
    BENCHMARK(bench)->Arg(10)->Arg(1000)->Arg(100000)->Arg(800000)->Unit(benchmark::kMicrosecond)
FIND_LENGTHS(Find_Found);
FIND_LENGTHS(Find_Wrapping);
FIND_LENGTHS(Find_Missing);
FIND_LENGTHS(StdFind_Missing);

} // namespace

BENCHMARK_MAIN();
