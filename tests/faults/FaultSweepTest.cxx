// SPDX-License-Identifier: Apache-2.0
// Every host failure the add-on can meet, in turn. Each scenario runs once to record how often
// it calls each host operation; then, for every operation the add-on calls and each of its
// calls (a spread of them in the short form), it runs again in a process of its own with that
// call failing, and each run checks itself (SweepRun.hxx, SessionScenario.hxx).
// VOST_FAULT_SWEEP=full drives every call; VOST_FAULT_SWEEP_JOBS sets how many runs go at once.
#include "CallSpread.hxx"
#include "FaultExpectations.hxx"
#include "Scenario.hxx"
#include "SessionScenario.hxx"

#include <ChildProcess.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int SHORT_FORM_CALLS_PER_OPERATION = 24;
/// A scripted session starts a whole workbench per run, and there are many of them.
constexpr int SHORT_FORM_CALLS_PER_SESSION_OPERATION = 3;

struct RunOutput {
    std::map<std::string, int> calls;
    std::vector<std::string> problems;
    /// "<host ended> <unloaded>" of a scripted session, as the run printed them.
    std::vector<std::string> objects;
};

/// Starts one run and reads what it found; a run that crashed or ended early says so.
RunOutput runChild(const std::vector<std::string>& rArguments) {
    std::vector<std::string> aCommand{FAULT_SWEEP_RUN};
    aCommand.insert(aCommand.end(), rArguments.begin(), rArguments.end());
    testing_support::ChildProcess aChild(aCommand);
    RunOutput aOutput;
    bool bEnded = false;
    for (std::string aLine = aChild.readLine(); !aLine.empty(); aLine = aChild.readLine()) {
        if (aLine.starts_with("calls ")) {
            const std::size_t nBlank = aLine.rfind(' ');
            aOutput.calls[aLine.substr(6, nBlank - 6)] = std::stoi(aLine.substr(nBlank + 1));
        } else if (aLine.starts_with("objects ")) {
            const std::size_t nBlank = aLine.rfind(' ');
            aOutput.objects = {aLine.substr(8, nBlank - 8), aLine.substr(nBlank + 1)};
        } else if (aLine.starts_with("problem ")) {
            aOutput.problems.push_back(aLine.substr(8));
        } else if (aLine == "end") {
            bEnded = true;
        }
    }
    const int nStatus = aChild.wait();
    if (!bEnded)
        aOutput.problems.push_back("the run crashed or stopped before its end (status " +
                                   std::to_string(nStatus) + ")");
    else if (nStatus != 0 && aOutput.problems.empty())
        aOutput.problems.push_back("the run ended with status " + std::to_string(nStatus) +
                                   " (a sanitizer report?)");
    return aOutput;
}

struct PlannedRun {
    std::string operation;
    int call;
};

int callsPerOperationLimit(const std::string& rScenario) {
    const char* pForm = std::getenv("VOST_FAULT_SWEEP");
    if (pForm && std::string(pForm) == "full")
        return std::numeric_limits<int>::max();
    return fault_sweep::findSessionScenario(rScenario) ? SHORT_FORM_CALLS_PER_SESSION_OPERATION
                                                       : SHORT_FORM_CALLS_PER_OPERATION;
}

unsigned parallelRuns() {
    if (const char* pJobs = std::getenv("VOST_FAULT_SWEEP_JOBS"))
        return static_cast<unsigned>(std::max(1, std::atoi(pJobs)));
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

/// Runs every planned run, several at once; "<operation> call <n>: <problem>" for each problem.
std::vector<std::string> runAll(const std::string& rScenario, const std::vector<PlannedRun>& rRuns,
                                const std::vector<std::string>& rBaseline) {
    std::atomic<std::size_t> nNext{0};
    std::mutex aMutex;
    std::vector<std::string> aFailures;
    const auto work = [&] {
        for (std::size_t n = nNext++; n < rRuns.size(); n = nNext++) {
            const PlannedRun& rRun = rRuns[n];
            std::vector<std::string> aArguments{rScenario, rRun.operation,
                                                std::to_string(rRun.call)};
            aArguments.insert(aArguments.end(), rBaseline.begin(), rBaseline.end());
            const RunOutput aOutput = runChild(aArguments);
            const std::lock_guard<std::mutex> guard(aMutex);
            for (const std::string& rProblem : aOutput.problems)
                aFailures.push_back(rRun.operation + " call " + std::to_string(rRun.call) + ": " +
                                    rProblem);
        }
    };
    std::vector<std::thread> aWorkers;
    for (unsigned n = 0; n < parallelRuns(); ++n)
        aWorkers.emplace_back(work);
    for (std::thread& rWorker : aWorkers)
        rWorker.join();
    std::sort(aFailures.begin(), aFailures.end());
    return aFailures;
}

class FaultSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(FaultSweep, EveryHostFailureTheAddOnMeetsEndsAsItsDesignSays) {
    const std::string aScenario = GetParam();
    const RunOutput aRecorded = runChild({aScenario});
    ASSERT_TRUE(aRecorded.problems.empty())
        << "the scenario fails without a fault: " << aRecorded.problems.front();

    std::vector<PlannedRun> aRuns;
    std::vector<std::string> aNotSwept;
    int nOperations = 0;
    for (const auto& [aOperation, nCalls] : aRecorded.calls) {
        if (!fault_sweep::isSwept(aOperation)) {
            aNotSwept.push_back(aOperation);
            continue;
        }
        ++nOperations;
        for (int nCall : fault_sweep::callsToDrive(nCalls, callsPerOperationLimit(aScenario)))
            aRuns.push_back({aOperation, nCall});
    }
    const std::vector<std::string> aFailures = runAll(aScenario, aRuns, aRecorded.objects);

    std::cout << "fault sweep of " << aScenario << ": " << nOperations << " operations, "
              << aRuns.size() << " calls driven, " << aFailures.size() << " failure(s)\n";
    std::cout << "  called, but not by the add-on (not swept):";
    for (const std::string& rOperation : aNotSwept)
        std::cout << ' ' << rOperation;
    std::cout << '\n';
    for (const std::string& rFailure : aFailures)
        ADD_FAILURE() << rFailure;
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> aNames;
    for (const fault_sweep::Scenario& rScenario : fault_sweep::scenarios())
        aNames.emplace_back(rScenario.name);
    for (const fault_sweep::SessionScenario& rSession : fault_sweep::sessionScenarios())
        aNames.push_back(rSession.name);
    return aNames;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FaultSweep, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& rInfo) {
                             std::string aName = rInfo.param;
                             std::replace(aName.begin(), aName.end(), '-', '_');
                             return aName;
                         });

} // namespace
