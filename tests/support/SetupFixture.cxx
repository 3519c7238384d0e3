// SPDX-License-Identifier: Apache-2.0
#include "SetupFixture.hxx"

#include <FaultCheck.hxx>
#include <job/MyListener.hxx>

#include <services/documents/frame/Frame.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>
#include <services/ui/uiconfig/ModuleUIConfigurations.hxx>

#include <vost/frame/XController.hxx>
#include <vost/task/XJob.hxx>

#include <algorithm>

using namespace vost;

namespace setup_test {

// Runs the window setup job against a host and reads back what it left behind. A run wraps a
// document in nested event arguments, makes a job object and executes it; the toolbar and journal
// readers then turn the outcome into plain values a test can compare. Windows opened through the
// fixture go into a list that TearDown disposes while the host is still alive.
Sequence<NamedValue> documentEventArguments(const Reference<XModel>& xModel) {
    const Sequence<NamedValue> lEnv{NamedValue{"EnvType", Any(OUString("DOCUMENTEVENT"))},
                                    NamedValue{"EventName", Any(OUString("OnNew"))},
                                    NamedValue{"Model", Any(xModel)}};
    return Sequence<NamedValue>{NamedValue{"Environment", Any(lEnv)}};
}

Any runJob(const Reference<XMultiServiceFactory>& xSMGR, const Sequence<NamedValue>& lArguments) {
    // The query throws when the created object offers no XJob, so the call below never meets a
    // null reference.
    const Reference<XJob> xJob(MyListener::st_createInstance(xSMGR), UNO_QUERY_THROW);
    return xJob->execute(lArguments);
}

void runJobFor(const Reference<XMultiServiceFactory>& xSMGR, const Reference<XModel>& xModel) {
    runJob(xSMGR, documentEventArguments(xModel));
}

AnyModuleWindow openWindowOfModule(workbench::StandInHost& rHost, const char* pModule) {
    return workbench::showInNewFrame<workbench::ContentlessController>(
        rHost.context, Reference<workbench::ModuleDocument>(new workbench::ModuleDocument(
                           rHost.context, OUString::createFromAscii(pModule))));
}

AnyModuleWindow openViewWithoutFrame(workbench::StandInHost& rHost, const char* pModule) {
    AnyModuleWindow aWindow;
    aWindow.document =
        new workbench::ModuleDocument(rHost.context, OUString::createFromAscii(pModule));
    aWindow.view = new workbench::ContentlessController(aWindow.document);
    // The document learns of its view here, but the frame member is never assigned, so callers
    // must not expect one in the result.
    aWindow.document->connectController(Reference<XController>(aWindow.view));
    return aWindow;
}

Reference<workbench::UIConfigurationManager>
moduleConfiguration(const workbench::StandInHost& rHost, const char* pModule) {
    return workbench::ModuleUIConfigurations::of(*rHost.context)
        .managerOf(rHost.context, OUString::createFromAscii(pModule));
}

// Both casts are unchecked, so the frame and the element found on it must be the host's own
// classes. Returning a count exposes duplicates: a command placed on the bar twice gives 2.
int toggleButtonsOn(const Reference<XFrame>& xFrame, const char* pModule) {
    const auto& xLayoutManager = ownLayoutManager(static_cast<workbench::Frame&>(*xFrame.get()));
    const Reference<XUIElement> xElement = xLayoutManager->getElement(
        workbench::ModuleToolbarStore::mainToolbarOf(OUString::createFromAscii(pModule)));
    // A window without its main toolbar also gives 0, so that result alone does not prove the bar
    // is there.
    if (!xElement.is())
        return 0;
    const auto aCommands =
        workbench::commandsOf(static_cast<workbench::Toolbar&>(*xElement.get()).items());
    return static_cast<int>(
        std::count(aCommands.begin(), aCommands.end(), OUString("vnd.qir.search:ToggleTrevikBar")));
}

// Order and repeats come from the journal, not from the filter: entries A, B, A, C with {C, A}
// give A, A, C.
std::vector<std::string> operationsAmong(const workbench::Journal& rJournal,
                                         const std::vector<std::string>& rOfInterest) {
    std::vector<std::string> aOperations;
    for (const workbench::Journal::Entry& rEntry : rJournal.entries())
        if (std::find(rOfInterest.begin(), rOfInterest.end(), rEntry.operation) !=
            rOfInterest.end())
            aOperations.push_back(rEntry.operation);
    return aOperations;
}

std::vector<std::string> entriesOf(const workbench::Journal& rJournal) {
    std::vector<std::string> aEntries;
    // An entry without detail is written as the bare operation, with no trailing space to match.
    for (const workbench::Journal::Entry& rEntry : rJournal.entries())
        aEntries.push_back(rEntry.detail.empty() ? rEntry.operation
                                                 : rEntry.operation + " " + rEntry.detail);
    return aEntries;
}

void WindowsFixture::TearDown() {
    // Windows close before the check, so a fault armed on a step of closing still gets its chance
    // to fire.
    for (const Reference<XFrame>& xFrame : m_aFrames)
        xFrame->dispose();
    testing_support::expectEveryArmedFaultFired(context().faults);
}

AnyModuleWindow WindowsFixture::open(const char* pModule) {
    AnyModuleWindow aWindow = openWindowOfModule(m_aHost.host(), pModule);
    remember(aWindow.frame);
    return aWindow;
}

Reference<XFrame> WindowsFixture::remember(const Reference<XFrame>& xFrame) {
    m_aFrames.push_back(xFrame);
    return xFrame;
}

} // namespace setup_test
