#include "SweepRun.hxx"

#include "FaultExpectations.hxx"

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <dispatch/ListenerHelper.hxx>
#include <options/PersistentOptions.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>

#include <algorithm>
#include <array>
#include <cstdint>

using namespace vost;

namespace fault_sweep {

namespace {

/// What the host journals when it catches a component's failure and goes on.
constexpr std::array<std::string_view, 11> HOST_FAILURE_EVENTS{
    "ContextMenu.callFailed",
    "ContextMenu.interceptorFailed",
    "Document.listenerFailed",
    "Frame.listenerFailed",
    "Host.inputFailed",
    "Job.failed",
    "Job.unavailable",
    "LayoutManager.listenerFailed",
    "ProtocolHandler.unavailable",
    "ToolbarControl.callFailed",
    "UIConfigurationManager.listenerFailed",
};

std::string messageOf(const FaultPoint& rFault) {
    return "sweep fault at call " + std::to_string(rFault.call) + " of " + rFault.operation;
}

/// The host's failure entries that name the fault's message.
std::vector<std::string> journaledFailures(const workbench::Journal& rJournal,
                                           const std::string& rMessage) {
    std::vector<std::string> aFound;
    for (const workbench::Journal::Entry& rEntry : rJournal.entries())
        if (std::find(HOST_FAILURE_EVENTS.begin(), HOST_FAILURE_EVENTS.end(), rEntry.operation) !=
                HOST_FAILURE_EVENTS.end() &&
            rEntry.detail.find(rMessage) != std::string::npos)
            aFound.push_back(rEntry.operation);
    return aFound;
}

/// The journal detail of the call `rFault` names.
std::string detailOfCall(const workbench::Journal& rJournal, const FaultPoint& rFault) {
    const std::vector<workbench::Journal::Entry> aCalls = rJournal.entries(rFault.operation);
    const auto nIndex = static_cast<std::size_t>(rFault.call - 1);
    return nIndex < aCalls.size() ? aCalls[nIndex].detail : std::string();
}

/// Runs the scenario; a problem when anything leaves it.
void drive(const Scenario& rScenario, workbench::StandInHost& rHost,
           std::vector<std::string>& rProblems) {
    try {
        rScenario.drive(rHost);
    } catch (const Exception& e) {
        rProblems.push_back("the scenario stopped, the host did not catch: " + e.Message.toUtf8());
    } catch (const std::exception& e) {
        rProblems.push_back(std::string("the scenario stopped: ") + e.what());
    }
}

/// The row of the call `rFault` names.
const FaultExpectation* expectationOfCall(const workbench::Journal& rJournal,
                                          const FaultPoint& rFault) {
    return expectationFor(rFault.operation, detailOfCall(rJournal, rFault));
}

/// Whether the fault ended as the table says.
void checkOutcome(const workbench::Journal& rJournal, const FaultPoint& rFault,
                  const FaultExpectation* pExpected, std::vector<std::string>& rProblems) {
    const std::string aDetail = detailOfCall(rJournal, rFault);
    const std::vector<std::string> aJournaled = journaledFailures(rJournal, messageOf(rFault));
    const std::string aWhere = " (call detail \"" + aDetail + "\")";
    if (!pExpected) {
        rProblems.push_back("no expectation for this call" + aWhere);
    } else if (pExpected->outcome == Outcome::Dropped && !aJournaled.empty()) {
        rProblems.push_back("passed on to the host (" + aJournaled.front() +
                            "), but is to be dropped: " + std::string(pExpected->why) + aWhere);
    } else if (pExpected->outcome == Outcome::PassedOn && aJournaled.empty()) {
        rProblems.push_back("the host never journaled it, but it is to pass on: " +
                            std::string(pExpected->why) + aWhere);
    }
}

/// Checks that the registry keeps no more items of closed windows than the fault's row allows,
/// then releases them as unloading the library does, so that the live-object count can be
/// compared with the start.
void releaseWhatUnloadReleases(const FaultExpectation* pExpected,
                               std::vector<std::string>& rProblems) {
    const std::size_t nAllowed =
        pExpected && pExpected->kept == KeptUntilUnload::OneWindowsRegistryItem ? 1 : 0;
    const std::size_t nKept = aListenerHelper.Listeners().size();
    if (nKept != nAllowed)
        rProblems.push_back("the registry keeps " + std::to_string(nKept) +
                            " window item(s) once the windows are closed; the design allows " +
                            std::to_string(nAllowed));
    while (!aListenerHelper.Listeners().empty()) {
        // A copy: removing the item ends the reference it holds.
        const Reference<XFrame> xFrame = aListenerHelper.Listeners().front().xFrame;
        aListenerHelper.RemoveItem(xFrame);
    }
}

/// The objects the add-on keeps for the process's life once its options store is open: one
/// configuration access per group it opened. The store is opened here if the scenario left it
/// closed, so the count does not depend on where a fault stopped it.
std::int64_t objectsOfTheOptionsStore(workbench::StandInHost& rHost) {
    PersistentOptions* pOptions = GetOrCreateOptions(rHost.factory());
    pOptions->getSearchButtonState();
    return pOptions->getString("SearchWeb").isEmpty() ? 1 : 2;
}

/// A new process of the host on the same profile reads the add-on's stored search type.
void checkConfigurationReadable(const std::filesystem::path& rProfile,
                                std::vector<std::string>& rProblems) {
    const workbench::StandInHost aNext =
        workbench::createStandInHost(testing_support::installedSetup(rProfile));
    for (const char* pProblem : {"Configuration.problem", "Configuration.keptAside"})
        for (const workbench::Journal::Entry& rEntry : aNext.context->journal.entries(pProblem))
            rProblems.push_back("the next start reports " + rEntry.operation + ": " +
                                rEntry.detail);
    try {
        const Any aSearch = testing_support::openNode(aNext.factory(), testing_support::ACCESS,
                                                      testing_support::OPTIONS_TOOLBAR)
                                ->getByName(OUString("Search"));
        const std::string aType = aSearch.has<OUString>() ? aSearch.get<OUString>().toUtf8() : "";
        if (aType != "SearchWeb" && aType != "SearchDocument" && aType != "SearchDesktop")
            rProblems.push_back("the next start reads the search type \"" + aType + "\"");
    } catch (const Exception& e) {
        rProblems.push_back("the next start cannot read the options: " + e.Message.toUtf8());
    }
    aNext.close();
}

} // namespace

RunReport runScenario(const Scenario& rScenario, const std::optional<FaultPoint>& fault) {
    RunReport aReport;
    const testing_support::TempDir aProfile;
    {
        workbench::StandInHost aHost =
            workbench::createStandInHost(testing_support::installedSetup(aProfile.path()));
        rScenario.install(aHost);
        workbench::HostContext& rContext = *aHost.context;
        rContext.journal.clear();
        const std::int64_t nStart = getLiveObjectCount();
        if (fault) {
            const FaultExpectation* pRow = firstRowOf(fault->operation);
            if (!pRow)
                throw std::invalid_argument("the add-on never calls " + fault->operation);
            armExpected(rContext.faults, *pRow, fault->call, messageOf(*fault));
        }

        drive(rScenario, aHost, aReport.problems);

        aReport.calls = workbench::callsPerOperation(rContext.journal);
        for (const workbench::Journal::Entry& rEntry : rContext.journal.entries())
            aReport.journal.push_back(rEntry.operation + " " + rEntry.detail);
        const FaultExpectation* pExpected =
            fault ? expectationOfCall(rContext.journal, *fault) : nullptr;
        if (fault) {
            if (!rContext.faults.unfired().empty())
                aReport.problems.push_back("the fault never fired: the scenario made fewer "
                                           "calls than when it was recorded");
            else
                checkOutcome(rContext.journal, *fault, pExpected, aReport.problems);
        }
        rContext.faults.reset();
        const std::int64_t nKept = objectsOfTheOptionsStore(aHost);
        aHost.close();
        releaseWhatUnloadReleases(pExpected, aReport.problems);
        const std::int64_t nLeft = getLiveObjectCount() - nStart - nKept;
        if (nLeft != 0)
            aReport.problems.push_back("the windows closed with " + std::to_string(nLeft) +
                                       " live object(s) more than at the start");
    }
    checkConfigurationReadable(aProfile.path(), aReport.problems);
    return aReport;
}

} // namespace fault_sweep
