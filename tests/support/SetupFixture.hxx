// SPDX-License-Identifier: Apache-2.0
#pragma once

// What the tests of setting up a window share: the job's arguments as the host's job mechanism
// passes them, windows of any module, and what a person sees on a window's main toolbar.

#include <TestHost.hxx>

#include <services/documents/frame/ContentlessController.hxx>
#include <services/documents/frame/DocumentWindow.hxx>
#include <services/documents/kinds/ModuleDocument.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <vost/NamedValue.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XModel.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace setup_test {

using AnyModuleWindow =
    workbench::DocumentWindow<workbench::ModuleDocument, workbench::ContentlessController>;

/// The arguments of a run for a document event: "Environment" with "EnvType", "EventName" and
/// "Model".
vost::Sequence<vost::NamedValue>
documentEventArguments(const vost::Reference<vost::XModel>& xModel);

/// Runs a new job object, made as the host's factory makes it, with `lArguments`.
vost::Any runJob(const vost::Reference<vost::XMultiServiceFactory>& xSMGR,
                 const vost::Sequence<vost::NamedValue>& lArguments);
/// Runs a new job for the document `xModel`, as for a document event.
void runJobFor(const vost::Reference<vost::XMultiServiceFactory>& xSMGR,
               const vost::Reference<vost::XModel>& xModel);

/// A window whose document names `pModule`, whether the add-on supports it or not.
AnyModuleWindow openWindowOfModule(workbench::StandInHost& rHost, const char* pModule);
/// A document with a view that no window shows.
AnyModuleWindow openViewWithoutFrame(workbench::StandInHost& rHost, const char* pModule);

/// The UI configuration of `pModule` as the host keeps it, reached without a call through the
/// host's seam, so the journal shows only what the add-on did.
vost::Reference<workbench::UIConfigurationManager>
moduleConfiguration(const workbench::StandInHost& rHost, const char* pModule);

/// How often the toggle button is on the main toolbar of the window, which shows a document of
/// `pModule`.
int toggleButtonsOn(const vost::Reference<vost::XFrame>& xFrame, const char* pModule);

/// The journal's operations, in order, that are one of `rOfInterest`.
std::vector<std::string> operationsAmong(const workbench::Journal& rJournal,
                                         const std::vector<std::string>& rOfInterest);

/// "<operation> <detail>" of each entry, in order.
std::vector<std::string> entriesOf(const workbench::Journal& rJournal);

/// A test on a host of its own, whose windows are closed after it; every fault it armed must
/// have fired.
class WindowsFixture : public ::testing::Test {
protected:
    void TearDown() override;

    /// A window of `pModule`, closed after the test.
    AnyModuleWindow open(const char* pModule);
    /// Closes `xFrame` after the test.
    vost::Reference<vost::XFrame> remember(const vost::Reference<vost::XFrame>& xFrame);
    std::size_t configurationListeners(const char* pModule) const {
        return moduleConfiguration(m_aHost.host(), pModule)->listenerCount();
    }
    vost::Reference<vost::XMultiServiceFactory> factory() const { return m_aHost.factory(); }
    workbench::HostContext& context() const { return m_aHost.context(); }

    mutable testing_support::TestHost m_aHost;

private:
    std::vector<vost::Reference<vost::XFrame>> m_aFrames;
};

} // namespace setup_test
