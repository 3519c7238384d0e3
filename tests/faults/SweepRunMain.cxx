// SPDX-License-Identifier: Apache-2.0
// One run of the fault sweep, in a process of its own: the add-on keeps process-wide state
// (its options store, the modules whose images it installed), and a crash ends only this run.
//
//   fault_sweep_run <scenario>                         the run without a fault
//   fault_sweep_run <scenario> <operation> <call> [<host ended> <unloaded>]
//                                                      with that call failing; a scripted
//                                                      session's live objects are compared
//                                                      with the fault-free run's two counts
//
// Prints "calls <operation> <count>" for each operation called, "objects <host ended>
// <unloaded>" for a scripted session, "problem <what>" for each problem found ("journal
// <operation> <detail>" for each journal entry first, when VOST_FAULT_SWEEP_JOURNAL is set),
// and "end" when the run is over; exits 0 when it found none.
#include "SessionScenario.hxx"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

fault_sweep::RunReport runNamed(const std::string& rName,
                                const std::optional<fault_sweep::FaultPoint>& fault,
                                const std::optional<fault_sweep::SessionObjects>& baseline) {
    if (const fault_sweep::Scenario* pScenario = fault_sweep::findScenario(rName))
        return fault_sweep::runScenario(*pScenario, fault);
    if (const fault_sweep::SessionScenario* pSession = fault_sweep::findSessionScenario(rName))
        return fault_sweep::runSessionScenario(*pSession, fault, baseline);
    throw std::invalid_argument("no scenario \"" + rName + "\"");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4 && argc != 6) {
        std::cerr << "usage: fault_sweep_run <scenario> [<operation> <call> [<host ended> "
                     "<unloaded>]]\n";
        return 2;
    }
    std::optional<fault_sweep::FaultPoint> fault;
    if (argc >= 4)
        fault = fault_sweep::FaultPoint{argv[2], std::atoi(argv[3])};
    std::optional<fault_sweep::SessionObjects> baseline;
    if (argc == 6)
        baseline = fault_sweep::SessionObjects{std::atoll(argv[4]), std::atoll(argv[5])};
    fault_sweep::RunReport aReport;
    try {
        aReport = runNamed(argv[1], fault, baseline);
    } catch (const std::invalid_argument& e) {
        std::cerr << "fault_sweep_run: " << e.what() << "\n";
        return 2;
    }
    for (const auto& [aOperation, nCalls] : aReport.calls)
        std::cout << "calls " << aOperation << ' ' << nCalls << '\n';
    if (aReport.objects)
        std::cout << "objects " << aReport.objects->hostEnded << ' ' << aReport.objects->unloaded
                  << '\n';
    if (std::getenv("VOST_FAULT_SWEEP_JOURNAL"))
        for (const std::string& rEntry : aReport.journal)
            std::cout << "journal " << rEntry << '\n';
    for (const std::string& rProblem : aReport.problems)
        std::cout << "problem " << rProblem << '\n';
    std::cout << "end" << std::endl;
    return aReport.problems.empty() ? 0 : 1;
}
