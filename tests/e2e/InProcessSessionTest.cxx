// SPDX-License-Identifier: Apache-2.0
// A workbench session run inside the test's process, as the fault sweep runs the scripted
// sessions: on a host the test configures before the add-on is installed.
#include <RunSession.hxx>

#include <InstalledSession.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <sstream>

namespace {

/// Keeps the add-on mapped for the rest of the process. The add-on keeps its options store,
/// and through it the host, for as long as it is loaded, by design; unloaded, that would be
/// leaked memory no one can reach. So a process runs one session with the add-on: a second one
/// would find the store still bound to the first session's host.
class AddonKeptLoaded {
public:
    AddonKeptLoaded() : m_pHandle(dlopen(TREVIK_ADDON_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
    bool isLoaded() const { return m_pHandle != nullptr; }

private:
    void* m_pHandle;
};

TEST(InProcessSessionTest, AFailingHostCallAndABadLineLeaveTheSessionGoingToItsEnd) {
    const AddonKeptLoaded addon;
    ASSERT_TRUE(addon.isLoaded()) << dlerror();
    const testing_support::TempDir profile;
    workbench_session::SessionOptions options =
        testing_support::installedSessionOptions(profile.path());
    // The first web search's call of the shell-execute service fails.
    options.onHostCreated = [](workbench::StandInHost& host) {
        host.context->faults.arm("SystemShellExecute.execute",
                                 vost::RuntimeException("no desktop here"));
    };
    std::istringstream script("nonsense\ntype Kepler\nenter\nenter\nwindows\n");
    std::ostringstream out;
    EXPECT_EQ(workbench_app::runSession(options, script, out), 1);
    const std::string shown = out.str();
    EXPECT_NE(shown.find("error: line 1: nonsense: no such command"), std::string::npos) << shown;
    const std::string launch = "URL handed to the URL handler: https://duckduckgo.com/?q=Kepler";
    const auto firstLaunch = shown.find(launch);
    ASSERT_NE(firstLaunch, std::string::npos) << shown;
    // Only the second Enter reached the URL handler; the first line after it is line 4's.
    EXPECT_GT(firstLaunch, shown.find("4> enter"));
    EXPECT_EQ(shown.find(launch, firstLaunch + 1), std::string::npos);
    EXPECT_NE(shown.find("* 1 welcome.txt"), std::string::npos) << shown;
    EXPECT_NE(shown.find("The workbench has closed every window and ended."), std::string::npos);
}

TEST(InProcessSessionTest, AWindowThatFailsToCloseDoesNotStopTheHostFromEnding) {
    const testing_support::TempDir profile;
    workbench_session::SessionOptions options =
        testing_support::installedSessionOptions(profile.path());
    options.addonLibrary = profile.path() / "no-add-on.so";
    options.onHostCreated = [](workbench::StandInHost& host) {
        host.context->faults.arm("Frame.dispose", vost::RuntimeException("the frame is stuck"));
    };
    std::istringstream script("open text second\n");
    std::ostringstream out;
    EXPECT_EQ(workbench_app::runSession(options, script, out), 0);
    EXPECT_NE(out.str().find("error: closing window 2: the host failed: the frame is stuck"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("The workbench has closed every window and ended."),
              std::string::npos);
}

/// A script that arms a fault on the session's host just before it hands out one line, so the
/// fault meets that command and nothing before it.
class ScriptArmingAFault final : public workbench_app::LineSource {
public:
    ScriptArmingAFault(std::vector<std::string> lines, std::size_t nArmBefore,
                       std::function<void()> arm)
        : m_aLines(std::move(lines)), m_nArmBefore(nArmBefore), m_aArm(std::move(arm)) {}
    std::optional<std::string> nextLine() override {
        if (m_nNext == m_nArmBefore)
            m_aArm();
        return m_nNext < m_aLines.size() ? std::optional(m_aLines[m_nNext++]) : std::nullopt;
    }
    bool isInteractive() const override { return false; }

private:
    std::vector<std::string> m_aLines;
    std::size_t m_nArmBefore;
    std::function<void()> m_aArm;
    std::size_t m_nNext = 0;
};

TEST(InProcessSessionTest, AHostFailureThatEndsACommandIsJournaledAsTheInputLoopJournalsIt) {
    const testing_support::TempDir profile;
    workbench_session::SessionOptions options =
        testing_support::installedSessionOptions(profile.path());
    options.addonLibrary = profile.path() / "no-add-on.so";
    workbench::StandInHost* pHost = nullptr;
    options.onHostCreated = [&pHost](workbench::StandInHost& host) { pHost = &host; };
    ScriptArmingAFault script({"open text second", "close", "journal 1 inputFailed"}, 1, [&] {
        pHost->context->faults.arm("Model.dispose",
                                   vost::RuntimeException("the document is stuck"));
    });
    std::ostringstream out;
    EXPECT_EQ(workbench_app::runSession(options, script, out), 1);
    const std::string shown = out.str();
    EXPECT_NE(shown.find("error: line 2: close: the host failed: the document is stuck"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Host.inputFailed line 2: close: the document is stuck"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("The workbench has closed every window and ended."), std::string::npos);
}

} // namespace
