// SPDX-License-Identifier: Apache-2.0
#include "SweepRun.hxx"

#include "RunChecks.hxx"

#include <TestHost.hxx>

#include <dispatch/ListenerHelper.hxx>
#include <options/PersistentOptions.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>

#include <cstdint>

using namespace vost;

namespace fault_sweep {

namespace {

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
        if (fault)
            armFault(rContext.faults, *fault);

        drive(rScenario, aHost, aReport.problems);

        aReport.calls = workbench::callsPerOperation(rContext.journal);
        aReport.journal = journalLines(rContext.journal);
        const FaultExpectation* pExpected =
            fault ? expectationOfCall(rContext.journal, *fault) : nullptr;
        if (fault) {
            if (!rContext.faults.unfired().empty())
                aReport.problems.push_back("the fault never fired: the scenario made fewer "
                                           "calls than when it was recorded");
            else
                checkOutcome(rContext.journal, *fault, aReport.problems);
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
