// SPDX-License-Identifier: Apache-2.0
// Feeds arbitrary bytes to the reader of OpenSearch descriptions. An accepted description must
// give an http or https search page holding the term's placeholder exactly once, in its query,
// and no placeholder the add-on would fill with anything else; and the engine must survive
// being kept in the profile's file of added engines. A refused one must say on which line.
#include <services/engines/EngineListFile.hxx>
#include <services/engines/OpenSearchDescription.hxx>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr char SOURCE[] = "description.xml";

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

bool startsWithWebScheme(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    for (char& c : scheme)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

/// "$(2)" once, between the first '?' and the first '#'; "$(" only as "$(1)" or "$(2)".
bool holdsTheTermOnceInItsQuery(const std::string& searchTemplate) {
    const std::size_t term = searchTemplate.find("$(2)");
    const std::size_t query = searchTemplate.find('?');
    const std::size_t fragment = searchTemplate.find('#');
    return count(searchTemplate, "$(2)") == 1 && query < term && (fragment > term) &&
           count(searchTemplate, "$(") ==
               count(searchTemplate, "$(1)") + count(searchTemplate, "$(2)");
}

/// "description.xml:<line>: ..."
bool namesALine(const std::string& problem) {
    const std::string prefix = std::string(SOURCE) + ":";
    if (!problem.starts_with(prefix))
        return false;
    const std::size_t colon = problem.find(':', prefix.size());
    return colon != std::string::npos && colon > prefix.size() &&
           problem.find_first_not_of("0123456789", prefix.size()) == colon;
}

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "fuzz-opensearch-XXXXXX");
        if (!mkdtemp(folder.data()))
            std::abort();
        return std::filesystem::path(folder) / "search-engines.xml";
    }();
    return file;
}

bool isKeptAsItIs(const workbench::SearchEngine& engine) {
    const std::string text = workbench::EngineListFile::serialize({engine});
    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    std::string problem;
    const auto kept =
        workbench::EngineListFile::read(scratchFile(), problem, workbench::XmlSource::Profile);
    return kept && kept->size() == 1 && kept->front() == engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const std::optional<workbench::SearchEngine> engine = workbench::readOpenSearchDescription(
        std::string_view(reinterpret_cast<const char*>(data), size), SOURCE, problem);
    if (!engine) {
        if (!namesALine(problem))
            std::abort();
        return 0;
    }
    if (!startsWithWebScheme(engine->searchTemplate) ||
        !holdsTheTermOnceInItsQuery(engine->searchTemplate) ||
        !startsWithWebScheme(engine->startPage) ||
        engine->startPage.find("$(") != std::string::npos || !isKeptAsItIs(*engine))
        std::abort();
    return 0;
}
