// One run of the fault sweep, in a process of its own: the add-on keeps process-wide state
// (its options store, the modules whose images it installed), and a crash ends only this run.
//
//   fault_sweep_run <scenario>                         the run without a fault
//   fault_sweep_run <scenario> <operation> <call>      with that call failing
//
// Prints "calls <operation> <count>" for each operation called, "problem <what>" for each
// problem found ("journal <operation> <detail>" for each journal entry first, when
// VOST_FAULT_SWEEP_JOURNAL is set), and "end" when the run is over; exits 0 when it found none.
#include "SweepRun.hxx"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: fault_sweep_run <scenario> [<operation> <call>]\n";
        return 2;
    }
    const fault_sweep::Scenario* pScenario = fault_sweep::findScenario(argv[1]);
    if (!pScenario) {
        std::cerr << "fault_sweep_run: no scenario \"" << argv[1] << "\"\n";
        return 2;
    }
    std::optional<fault_sweep::FaultPoint> fault;
    if (argc == 4)
        fault = fault_sweep::FaultPoint{argv[2], std::atoi(argv[3])};
    const fault_sweep::RunReport aReport = fault_sweep::runScenario(*pScenario, fault);
    for (const auto& [aOperation, nCalls] : aReport.calls)
        std::cout << "calls " << aOperation << ' ' << nCalls << '\n';
    if (std::getenv("VOST_FAULT_SWEEP_JOURNAL"))
        for (const std::string& rEntry : aReport.journal)
            std::cout << "journal " << rEntry << '\n';
    for (const std::string& rProblem : aReport.problems)
        std::cout << "problem " << rProblem << '\n';
    std::cout << "end" << std::endl;
    return aReport.problems.empty() ? 0 : 1;
}
