// SPDX-License-Identifier: Apache-2.0
// Installs a configuration layer of fuzzed files on top of the host's and the add-on's
// installed layers, then reads the jobs of every event and the protocol handler of every URL
// pattern as the host's job executor and frames do. The input is a schema file, and after the
// first NUL byte, if there is one, a data file of the same layer, so the fuzzer can declare
// jobs and handlers and give them values.
//
// What must hold: every problem names one of the fuzzed files and a line (the installed files
// are sound, and a layer above them cannot make them wrong); the add-on's job and handler stay
// configured, because a layer can add to what lower layers declare but never take it away;
// each event's jobs are the groups joined to it, with the service their declaration gives; and
// every URL that a handler's pattern takes goes to that handler or to one listed before it.
#include <services/configuration/ConfigurationStore.hxx>
#include <services/configuration/StoreReads.hxx>
#include <services/core/HostContext.hxx>
#include <services/core/InstallLayout.hxx>
#include <services/documents/frame/ConfiguredProtocolHandler.hxx>
#include <services/job/JobConfiguration.hxx>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using workbench::ConfigurationStore;
using workbench::NodePath;

constexpr char ADDON_JOB[] = "TrevikWindowSetup";
constexpr char ADDON_HANDLER[] = "vnd.qir.ProtocolHandler";

/// Stops the run when a property fails, saying which, so the saved input can be read with it.
void check(bool bHolds, const std::string& rWhat = "a property of what was read") {
    if (bHolds)
        return;
    std::fprintf(stderr, "broken: %s\n", rWhat.c_str());
    std::abort();
}

const std::filesystem::path& fuzzedLayer() {
    static const std::filesystem::path folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz-hostconfig-XXXXXX");
        if (!mkdtemp(name.data()))
            std::abort();
        return std::filesystem::path(name);
    }();
    return folder;
}

const std::filesystem::path SCHEMA_FILE = fuzzedLayer() / "Fuzz.schema.xml";
const std::filesystem::path DATA_FILE = fuzzedLayer() / "Fuzz.data.xml";

/// Writes the part of the input for `file`; an empty part is no file at all.
void writeLayerFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::remove(file);
    if (!content.empty())
        std::ofstream(file, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
}

workbench::HostSetup layeredSetup() {
    // No profile: the fuzzed layer is the top one.
    workbench::HostSetup setup =
        workbench::InstallLayout(TREVIK_STAGE_PREFIX).hostSetupWithAddon({});
    setup.installedConfigDirs.push_back(fuzzedLayer());
    return setup;
}

bool namesAFuzzedFileAndALine(const std::string& rProblem) {
    static const std::regex LINE("[1-9][0-9]*: .+", std::regex::extended);
    for (const std::filesystem::path& file : {SCHEMA_FILE, DATA_FILE}) {
        const std::string prefix = file.string() + ":";
        if (rProblem.starts_with(prefix) && std::regex_match(rProblem.substr(prefix.size()), LINE))
            return true;
    }
    return false;
}

bool contains(const std::vector<std::string>& rNames, const std::string& rName) {
    return std::find(rNames.begin(), rNames.end(), rName) != rNames.end();
}

void checkJobsOfEvent(const ConfigurationStore& rStore, const std::string& rEvent) {
    const std::vector<workbench::ConfiguredJob> jobs =
        workbench::jobsForEvent(rStore, vost::OUString::fromUtf8(rEvent));
    const std::vector<std::string> joined =
        workbench::childGroupNames(rStore, {workbench::JOBS_ROOT, "Events", rEvent, "JoinedJobs"});
    check(jobs.size() == joined.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        check(jobs[i].name == joined[i]);
        check(jobs[i].service ==
              workbench::stringValue(rStore, {workbench::JOBS_ROOT, "Jobs", jobs[i].name},
                                     "Service"));
        std::vector<vost::OUString> names;
        for (const vost::NamedValue& rArgument : jobs[i].arguments)
            names.push_back(rArgument.Name);
        std::sort(names.begin(), names.end());
        check(std::adjacent_find(names.begin(), names.end()) == names.end());
    }
}

void checkJobs(const ConfigurationStore& rStore) {
    const std::vector<std::string> events =
        workbench::childGroupNames(rStore, {workbench::JOBS_ROOT, "Events"});
    for (const char* pEvent : {"OnNew", "OnLoad"}) {
        check(contains(events, pEvent));
        std::vector<std::string> jobNames;
        for (const workbench::ConfiguredJob& rJob :
             workbench::jobsForEvent(rStore, vost::OUString::createFromAscii(pEvent)))
            jobNames.push_back(rJob.name);
        check(contains(jobNames, ADDON_JOB));
    }
    for (const std::string& rEvent : events)
        checkJobsOfEvent(rStore, rEvent);
}

/// A URL that `rPattern` takes: the pattern itself, or its beginning and something after it.
std::string urlTakenBy(const std::string& rPattern) {
    if (!rPattern.empty() && rPattern.back() == '*')
        return rPattern.substr(0, rPattern.size() - 1) + "Command";
    return rPattern;
}

void checkHandlers(const ConfigurationStore& rStore) {
    const NodePath handlerSet{workbench::PROTOCOL_HANDLER_ROOT, "HandlerSet"};
    const std::vector<std::string> handlers = workbench::childGroupNames(rStore, handlerSet);
    check(contains(handlers, ADDON_HANDLER));
    for (auto handler = handlers.begin(); handler != handlers.end(); ++handler) {
        NodePath path = handlerSet;
        path.push_back(*handler);
        std::istringstream patterns(workbench::stringValue(rStore, path, "Protocols").toUtf8());
        std::string pattern;
        while (patterns >> pattern) {
            const std::string taker = workbench::configuredHandlerService(
                                          rStore, vost::OUString::fromUtf8(urlTakenBy(pattern)))
                                          .toUtf8();
            check(std::find(handlers.begin(), handler + 1, taker) != handler + 1);
        }
    }
}

} // namespace

// The host prints every configuration problem to standard error too; the fuzzer reads them in
// the journal, and the run's log keeps only what libFuzzer and a broken property say.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    writeLayerFile(SCHEMA_FILE, input.substr(0, split));
    writeLayerFile(DATA_FILE, split < input.size() ? input.substr(split + 1) : std::string_view());

    const auto context = std::make_shared<workbench::HostContext>(layeredSetup());
    const ConfigurationStore store(context);
    for (const workbench::Journal::Entry& rProblem :
         context->journal.entries("Configuration.problem"))
        check(namesAFuzzedFileAndALine(rProblem.detail),
              "a fuzzed file and line in " + rProblem.detail);
    checkJobs(store);
    checkHandlers(store);
    return 0;
}
