// SPDX-License-Identifier: Apache-2.0
// One run of a scripted session with the add-on loaded from its built library, as the
// workbench program runs it; the fault is armed through SessionOptions::onHostCreated and what
// the host journaled is read through SessionOptions::onHostEnded.
#include "RunChecks.hxx"
#include "SessionScenario.hxx"

#include <CommandLine.hxx>
#include <InstalledSession.hxx>
#include <LaunchRecorder.hxx>
#include <RunSession.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/WeakReferenceHelper.hxx>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fault_sweep {

namespace {

workbench_session::SessionOptions installedOptions(const SessionScenario& rScenario,
                                                   const std::filesystem::path& rProfile) {
    const workbench_session::SessionOptions aDefaults =
        testing_support::installedSessionOptions(rProfile);
    // The session's own program arguments, read as the program reads them.
    std::vector<std::string> aWords{"trevik-workbench"};
    aWords.insert(aWords.end(), rScenario.arguments.begin(), rScenario.arguments.end());
    std::vector<char*> aArgv;
    for (std::string& rWord : aWords)
        aArgv.push_back(rWord.data());
    const workbench_app::ProgramRequest aRequest =
        workbench_app::parseCommandLine(static_cast<int>(aArgv.size()), aArgv.data(), aDefaults);
    if (aRequest.action != workbench_app::ProgramRequest::Action::Run)
        throw std::invalid_argument(rScenario.name + ".options: " + aRequest.problem);
    return aRequest.options;
}

/// What one run of the scenario has seen so far, across its scripts.
struct SessionRun {
    RunReport report;
    /// The fault, counted from the start of the next script; none once it has fired.
    std::optional<FaultPoint> pending;
    /// What the row of the fault that fired lets the add-on keep until it is unloaded.
    KeptUntilUnload kept = KeptUntilUnload::Nothing;
    std::int64_t nStart = 0;
    /// Those of every script so far: each load of the add-on has a store of its own.
    std::int64_t nOptionsStoreAccesses = 0;
    /// The service manager of each script's host. The options store, which is never destroyed,
    /// keeps the one of the host it first served beyond the unload; a fault that kept the store
    /// from being made lets it go.
    std::vector<vost::WeakReference<vost::XMultiServiceFactory>> hostServiceManagers;
};

/// The live objects since the start, but for the options store's accesses.
std::int64_t liveObjectsOf(const SessionRun& rRun) {
    return vost::getLiveObjectCount() - rRun.nStart - rRun.nOptionsStoreAccesses;
}

/// The configuration accesses the add-on's options store opened, which it keeps until the
/// add-on is unloaded and beyond (the store is never destroyed): one per group opened. Whether
/// a fault left the store unopened or without its Strings group is the store's design, so
/// the live objects are counted without them.
std::int64_t accessesOfTheOptionsStore(const workbench::Journal& rJournal,
                                       const std::optional<FaultPoint>& firedFault) {
    constexpr char OPEN[] = "ConfigurationProvider.createInstanceWithArguments";
    constexpr char OPTIONS[] = "/org.velmoraine.Office.Custom.TrevikOptions/";
    const std::vector<workbench::Journal::Entry> aOpened = rJournal.entries(OPEN);
    std::int64_t nAccesses = 0;
    for (std::size_t n = 0; n < aOpened.size(); ++n) {
        const bool bFailed = firedFault && firedFault->operation == OPEN &&
                             static_cast<std::size_t>(firedFault->call) == n + 1;
        if (!bFailed && aOpened[n].detail.find(OPTIONS) != std::string::npos)
            ++nAccesses;
    }
    return nAccesses;
}

/// How many of the scripts' service managers an options store still keeps.
std::int64_t serviceManagersKeptByOptionsStores(const SessionRun& rRun) {
    return std::count_if(rRun.hostServiceManagers.begin(), rRun.hostServiceManagers.end(),
                         [](const auto& rWeak) { return rWeak.get().is(); });
}

/// What the host of one script journaled, read once it has ended.
void readEndedHost(workbench::StandInHost& rHost, SessionRun& rRun) {
    // This host's own service manager is alive here whatever its store did; those of earlier
    // scripts only where their store keeps them.
    const std::int64_t nKeptByEarlierStores = serviceManagersKeptByOptionsStores(rRun);
    rRun.hostServiceManagers.emplace_back(rHost.factory());
    const workbench::Journal& rJournal = rHost.context->journal;
    const std::map<std::string, std::size_t> aCalls = workbench::callsPerOperation(rJournal);
    for (const auto& [aOperation, nCalls] : aCalls)
        rRun.report.calls[aOperation] += nCalls;
    const std::vector<std::string> aLines = journalLines(rJournal);
    rRun.report.journal.insert(rRun.report.journal.end(), aLines.begin(), aLines.end());
    const bool bFiredHere = rRun.pending && rHost.context->faults.unfired().empty();
    rRun.nOptionsStoreAccesses +=
        accessesOfTheOptionsStore(rJournal, bFiredHere ? rRun.pending : std::nullopt);
    if (rRun.pending) {
        if (bFiredHere) {
            checkOutcome(rJournal, *rRun.pending, rRun.report.problems);
            if (const FaultExpectation* pRow = expectationOfCall(rJournal, *rRun.pending))
                rRun.kept = pRow->kept;
            rRun.pending.reset();
        } else {
            const auto it = aCalls.find(rRun.pending->operation);
            rRun.pending->call -= it == aCalls.end() ? 0 : static_cast<int>(it->second);
        }
    }
    rRun.report.objects = SessionObjects{liveObjectsOf(rRun) - nKeptByEarlierStores, 0};
}

void runScript(const SessionScenario& rScenario, const std::filesystem::path& rScript,
               const std::filesystem::path& rProfile, bool bCheckLeaks, SessionRun& rRun) {
    workbench_session::SessionOptions aOptions = installedOptions(rScenario, rProfile);
    aOptions.checkLeaksBeforeUnloading = bCheckLeaks;
    aOptions.onHostCreated = [&rRun](workbench::StandInHost& rHost) {
        // Counted as the armed fault counts: from here on.
        rHost.context->journal.clear();
        if (rRun.pending)
            armFault(rHost.context->faults, *rRun.pending);
    };
    aOptions.onHostEnded = [&rRun](workbench::StandInHost& rHost) { readEndedHost(rHost, rRun); };
    std::ifstream aScript(rScript);
    std::ostringstream aOut;
    try {
        workbench_app::runSession(aOptions, aScript, aOut);
    } catch (const vost::Exception& e) {
        rRun.report.problems.push_back(rScript.filename().string() +
                                       " stopped, the host did not catch: " + e.Message.toUtf8());
    } catch (const std::exception& e) {
        rRun.report.problems.push_back(rScript.filename().string() + " stopped: " + e.what());
    }
}

void checkObjects(const SessionObjects& rCounted, const SessionObjects& rBaseline,
                  KeptUntilUnload kept, std::vector<std::string>& rProblems) {
    const auto more = [](std::int64_t nMore) {
        return std::to_string(nMore) + " live object(s) more than without the fault";
    };
    if (rCounted.unloaded != rBaseline.unloaded)
        rProblems.push_back("once the add-on is unloaded, " +
                            more(rCounted.unloaded - rBaseline.unloaded));
    // What the row lets the add-on keep goes at unload, checked above.
    const bool bKeepsMore = kept != KeptUntilUnload::Nothing;
    if (rCounted.hostEnded != rBaseline.hostEnded &&
        !(bKeepsMore && rCounted.hostEnded > rBaseline.hostEnded))
        rProblems.push_back("once the host has ended, " +
                            more(rCounted.hostEnded - rBaseline.hostEnded));
}

} // namespace

RunReport runSessionScenario(const SessionScenario& rScenario,
                             const std::optional<FaultPoint>& fault,
                             const std::optional<SessionObjects>& baseline) {
    // Relative paths in a session (load FILE) are read from the sessions folder.
    std::filesystem::current_path(E2E_SESSIONS_DIR);
    const url_tests::LaunchRecorder aLaunches;
    const testing_support::TempDir aProfile;
    SessionRun aRun;
    aRun.pending = fault;
    aRun.nStart = vost::getLiveObjectCount();
    for (std::size_t n = 0; n < rScenario.scripts.size(); ++n)
        runScript(rScenario, rScenario.scripts[n], aProfile.path(), n == 0, aRun);
    if (aRun.pending)
        aRun.report.problems.push_back("the fault never fired: the session made fewer calls "
                                       "than when it was recorded");
    if (aRun.report.objects) {
        aRun.report.objects->unloaded =
            liveObjectsOf(aRun) - serviceManagersKeptByOptionsStores(aRun);
        if (baseline)
            checkObjects(*aRun.report.objects, *baseline, aRun.kept, aRun.report.problems);
    }
    checkConfigurationReadable(aProfile.path(), aRun.report.problems);
    return aRun.report;
}

} // namespace fault_sweep
