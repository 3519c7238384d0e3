// SPDX-License-Identifier: Apache-2.0
// Pairs to read off the output: Encode/<input> against CurlEscape/<input> (the same text,
// escaped by libcurl from its UTF-8 form) and Memcpy/<input> (copying those UTF-8 bytes, the
// floor); CreateSearchURL against ReadVersionrc, the one file read each URL needs.
#include <TestHost.hxx>
#include <menu/MenuExtender.hxx>

#include <vost/Bootstrap.hxx>
#include <vost/UriEncode.hxx>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstring>
#include <string>
#include <vector>

using namespace vost;

namespace {

struct Input {
    const char* name;
    OUString text;
    // Left empty in the initializers of inputs() and filled there afterwards from the text; its
    // size is the byte count all three benchmarks of an input report.
    std::string utf8;
};

// Repeats whole paragraphs while they fit, then pads. For 65,536 bytes the 109-byte paragraph fits
// 601 times, giving 65,509 bytes, and 27 padding letters follow.
OUString mixedText(std::size_t utf8Bytes) {
    const std::u16string_view paragraph =
        u"The quick brown fox jumps over the lazy dog \u2014 Gr\u00F6\u00DFe & Ma\u00DF? "
        u"\u6771\u4EAC\u306E\u5929\u6C17\u4E88\u5831 \U0001F600 100% sure; a+b=c. ";
    std::u16string text;
    std::size_t bytes = 0;
    // Measured in UTF-8 because the u16string's own length counts code units: the dash is one unit
    // there but three bytes here.
    const std::size_t paragraphBytes = OUString(paragraph).toUtf8().size();
    // Stopping before the target is passed keeps the subtraction below from wrapping around, and
    // no character is ever cut in half.
    while (bytes + paragraphBytes <= utf8Bytes) {
        text += paragraph;
        bytes += paragraphBytes;
    }
    text.append(utf8Bytes - bytes, u'x'); // exactly the asked size
    return OUString(std::u16string_view(text));
}

std::vector<Input> inputs() {
    std::vector<Input> result = {
        {"ascii", OUString("OfficeSuite2024"), {}},
        {"punct", OUString("R&D + more = fun? yes"), {}},
        {"german",
         OUString(std::u16string_view(u"Gr\u00F6\u00DFen\u00E4nderung \u00FCberm\u00E4\u00DFig")),
         {}},
        {"japanese",
         OUString(std::u16string_view(u"\u6771\u4EAC\u306E\u5929\u6C17\u4E88\u5831")),
         {}},
        {"mixed64k", mixedText(64 * 1024), {}},
    };
    for (Input& input : result)
        input.utf8 = input.text.toUtf8();
    return result;
}

// Throughput is counted in UTF-8 bytes although the input is an OUString, so that the rate
// compares directly with the other two benchmarks of the same input.
void encode(benchmark::State& state, const Input& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(rtl_uriEncode(input.text, MenuExtender::ENCODETABLE,
                                               rtl_UriEncodeIgnoreEscapes, RTL_TEXTENCODING_UTF8));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(input.utf8.size()));
}

void curlEscape(benchmark::State& state, const Input& input) {
    // One handle serves all iterations, so its setup is not timed. Each escaped string is a new
    // allocation that curl_free must release, and that cost is part of the measurement.
    CURL* curl = curl_easy_init();
    for (auto _ : state) {
        char* escaped = curl_easy_escape(curl, input.utf8.data(), int(input.utf8.size()));
        benchmark::DoNotOptimize(escaped);
        curl_free(escaped);
    }
    curl_easy_cleanup(curl);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(input.utf8.size()));
}

void copyBytes(benchmark::State& state, const Input& input) {
    std::vector<char> target(input.utf8.size());
    for (auto _ : state) {
        std::memcpy(target.data(), input.utf8.data(), input.utf8.size());
        // Exposing the pointer and then clobbering memory makes the compiler treat the copied
        // bytes as read; otherwise it could drop the memcpy.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(input.utf8.size()));
}

// Registers the three benchmarks input by input, so that Encode/ascii, CurlEscape/ascii and
// Memcpy/ascii stand together in the output.
void registerEncoderPairs() {
    static const std::vector<Input> all = inputs();
    for (const Input& input : all) {
        const std::string suffix = std::string("/") + input.name;
        benchmark::RegisterBenchmark(("Encode" + suffix).c_str(), encode, input);
        benchmark::RegisterBenchmark(("CurlEscape" + suffix).c_str(), curlEscape, input);
        benchmark::RegisterBenchmark(("Memcpy" + suffix).c_str(), copyBytes, input);
    }
}

/// The stand-in host with its installed configuration and program folder, as the add-on sees
/// it at run time.
testing_support::TestHost& host() {
    // Built on the first call and then shared; both users call it before their loop, so the
    // construction is not timed.
    static testing_support::TestHost instance;
    return instance;
}

void createSearchUrl(benchmark::State& state) {
    const Reference<XMultiServiceFactory> xSMGR = host().factory();
    const OUString term(std::u16string_view(u"Gr\u00F6\u00DFe & Ma\u00DF"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MenuExtender::CreateSearchURL(term, xSMGR));
        host().context().journal.clear(); // the stand-in host's own record, not the add-on's cost
    }
}

void readVersionrc(benchmark::State& state) {
    const OUString path =
        OUString::fromUtf8((host().context().setup.programDir / "versionrc").string());
    for (auto _ : state) {
        // Opening and closing stay inside the loop, so that no iteration reuses the handle of an
        // earlier one.
        const rtlBootstrapHandle handle = rtl_bootstrap_args_open(path);
        OUString buildId("0");
        rtl_bootstrap_get_from_handle(handle, "ProductBuildid", buildId, nullptr);
        rtl_bootstrap_args_close(handle);
        benchmark::DoNotOptimize(buildId);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Comes before any benchmark creates a curl handle; the matching cleanup waits until all runs
    // are over.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    registerEncoderPairs();
    benchmark::RegisterBenchmark("CreateSearchURL", createSearchUrl)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadVersionrc", readVersionrc)->Unit(benchmark::kMicrosecond);
    // Must follow argument-independent registration only by convention, but has to precede the
    // run, since it reads the benchmark flags, such as a filter, from the command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    curl_global_cleanup();
    return 0;
}
