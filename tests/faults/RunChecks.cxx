// SPDX-License-Identifier: Apache-2.0
#include "RunChecks.hxx"

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <array>
#include <stdexcept>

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

// This text ties arming to checking: armFault puts it in the exception and checkOutcome looks for
// it in the journal. It depends on the fault point alone, so both build the same string; call 3 of
// an operation X gives "sweep fault at call 3 of X".
std::string messageOf(const FaultPoint& rFault) {
    return "sweep fault at call " + std::to_string(rFault.call) + " of " + rFault.operation;
}

/// The host's failure entries that name the fault's message.
std::vector<std::string> journaledFailures(const workbench::Journal& rJournal,
                                           const std::string& rMessage) {
    std::vector<std::string> aFound;
    // An entry counts only if its name is in the list and its detail contains the message, so a
    // host failure with another cause is not taken for the armed one. Journal order is kept, which
    // makes the first element the earliest report.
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
    // Calls count from 1, so call 3 reads index 2. A call of 0 wraps to a huge index and, like one
    // past the end, yields an empty detail. The index counts from the start of the journal but the
    // injector counts from arming, so the two agree only if no call of the operation was journaled
    // before arming.
    const auto nIndex = static_cast<std::size_t>(rFault.call - 1);
    return nIndex < aCalls.size() ? aCalls[nIndex].detail : std::string();
}

} // namespace

const FaultExpectation* expectationOfCall(const workbench::Journal& rJournal,
                                          const FaultPoint& rFault) {
    return expectationFor(rFault.operation, detailOfCall(rJournal, rFault));
}

void checkOutcome(const workbench::Journal& rJournal, const FaultPoint& rFault,
                  std::vector<std::string>& rProblems) {
    const FaultExpectation* pExpected = expectationOfCall(rJournal, rFault);
    const std::string aDetail = detailOfCall(rJournal, rFault);
    const std::vector<std::string> aJournaled = journaledFailures(rJournal, messageOf(rFault));
    const std::string aWhere = " (call detail \"" + aDetail + "\")";
    // A missing row must be ruled out first, as the later branches read through the pointer. An
    // outcome of DependsOnCaller matches no branch and adds nothing, whether or not the failure
    // was journaled.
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

void armFault(workbench::FaultInjector& rFaults, const FaultPoint& rFault) {
    // The call's detail is not known before it happens, so the operation's first row stands in;
    // this works because all rows of an operation share one exception.
    const FaultExpectation* pRow = firstRowOf(rFault.operation);
    if (!pRow)
        throw std::invalid_argument("the add-on never calls " + rFault.operation);
    armExpected(rFaults, *pRow, rFault.call, messageOf(rFault));
}

std::vector<std::string> journalLines(const workbench::Journal& rJournal) {
    std::vector<std::string> aLines;
    for (const workbench::Journal::Entry& rEntry : rJournal.entries())
        aLines.push_back(rEntry.operation + " " + rEntry.detail);
    return aLines;
}

void checkConfigurationReadable(const std::filesystem::path& rProfile,
                                std::vector<std::string>& rProblems) {
    const workbench::StandInHost aNext =
        workbench::createStandInHost(testing_support::installedSetup(rProfile));
    // Either entry is a problem in itself, even when the option below still reads well.
    for (const char* pProblem : {"Configuration.problem", "Configuration.keptAside"})
        for (const workbench::Journal::Entry& rEntry : aNext.context->journal.entries(pProblem))
            rProblems.push_back("the next start reports " + rEntry.operation + ": " +
                                rEntry.detail);
    try {
        const Any aSearch = testing_support::openNode(aNext.factory(), testing_support::ACCESS,
                                                      testing_support::OPTIONS_TOOLBAR)
                                ->getByName(OUString("Search"));
        // A value that is not a string becomes empty text, which fails the comparison below and is
        // reported as an unexpected search type.
        const std::string aType = aSearch.has<OUString>() ? aSearch.get<OUString>().toUtf8() : "";
        if (aType != "SearchWeb" && aType != "SearchDocument" && aType != "SearchDesktop")
            rProblems.push_back("the next start reads the search type \"" + aType + "\"");
    } catch (const Exception& e) {
        // Turning the exception into a problem here lets control still reach the close below.
        rProblems.push_back("the next start cannot read the options: " + e.Message.toUtf8());
    }
    aNext.close();
}

} // namespace fault_sweep
