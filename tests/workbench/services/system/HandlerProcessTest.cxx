// SPDX-License-Identifier: Apache-2.0
// What a URL handler the shell-execute service starts gets of the host: nothing but a null
// input and one pipe for its output, whatever the host has open; and how the host learns what
// it wrote and how it ended, or that it is still going.
#include <TestHost.hxx>

#include <services/system/HandlerRuns.hxx>

#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace vost;
using workbench::HandlerRuns;

namespace {

class HandlerProcessTest : public testing::Test {
protected:
    /// Runs the probe on "https://probe.example/<what>" and returns the run once it ended.
    HandlerRuns::Run runProbe(const std::string& what) {
        start(what);
        EXPECT_TRUE(runs().waitForAll(std::chrono::minutes(1)).empty()) << "never ended";
        std::vector<HandlerRuns::Run> ended = runs().takeEnded();
        EXPECT_EQ(ended.size(), 1u);
        return ended.empty() ? HandlerRuns::Run{} : ended.front();
    }
    void start(const std::string& what) {
        const Reference<XSystemShellExecute> xShellExecute(
            m_aHost.factory()->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY);
        xShellExecute->execute(OUString::fromUtf8("https://probe.example/" + what), OUString(),
                               SystemShellExecuteFlags::DEFAULTS);
    }
    HandlerRuns& runs() { return *workbench::HandlerRuns::of(*m_aHost.context); }

    testing_support::TempDir m_aProfile;
    workbench::StandInHost m_aHost = workbench::createStandInHost([this] {
        workbench::HostSetup setup = testing_support::installedSetup(m_aProfile.path());
        setup.urlHandler = URL_HANDLER_PROBE;
        return setup;
    }());
};

/// Puts a pipe holding `text` in place of the process's standard input while it lives, as a
/// script piped into the workbench is.
class PipedStandardInput {
public:
    explicit PipedStandardInput(const std::string& text) : m_nSaved(::dup(STDIN_FILENO)) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        EXPECT_EQ(::write(ends[1], text.data(), text.size()), ssize_t(text.size()));
        ::close(ends[1]);
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
    }
    ~PipedStandardInput() {
        ::dup2(m_nSaved, STDIN_FILENO);
        ::close(m_nSaved);
    }
    /// What is left of it for the process to read.
    std::string rest() const {
        std::string rest(4096, '\0');
        const ssize_t nRead = ::read(STDIN_FILENO, rest.data(), rest.size());
        rest.resize(nRead > 0 ? std::size_t(nRead) : 0);
        return rest;
    }

private:
    int m_nSaved;
};

TEST_F(HandlerProcessTest, AHandlerReadsTheNullDeviceAndLeavesTheHostsInputToTheHost) {
    const PipedStandardInput input("open text\ntype lighthouse\nenter\n");
    EXPECT_EQ(runProbe("standard-input").output, "read 0 bytes from standard input\n");
    EXPECT_EQ(input.rest(), "open text\ntype lighthouse\nenter\n");
}

TEST_F(HandlerProcessTest, AHandlerGetsNoDescriptorOfTheHostButItsStandardThree) {
    // What the host has open without close-on-exec, as a script file opened by a stream is.
    const int nScript = ::open(m_aProfile.path().c_str(), O_RDONLY | O_DIRECTORY);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_GE(nScript, 0);
    EXPECT_EQ(runProbe("descriptors").output, "descriptors: 0 1 2\n");
    for (const int nDescriptor : {nScript, ends[0], ends[1]})
        ::close(nDescriptor);
}

TEST_F(HandlerProcessTest, WhatAHandlerWritesToEitherOutputIsKeptWithHowItEnded) {
    const HandlerRuns::Run run = runProbe("both-outputs");
    EXPECT_EQ(run.output, "to standard output\nto standard error\n");
    EXPECT_EQ(run.ending, "exited with status 3");
    EXPECT_TRUE(run.bFailed);
    EXPECT_EQ(run.url, "https://probe.example/both-outputs");
}

TEST_F(HandlerProcessTest, AHandlerThatWritesWithoutEndIsReadToItsEndButKeptShort) {
    const HandlerRuns::Run run = runProbe("flood");
    EXPECT_EQ(run.ending, "exited with status 0");
    EXPECT_FALSE(run.bFailed);
    EXPECT_EQ(run.output.size(), HandlerRuns::OUTPUT_LIMIT);
    EXPECT_EQ(run.nOutputDropped, 1024u * 1024u - HandlerRuns::OUTPUT_LIMIT);
}

TEST_F(HandlerProcessTest, AHandlerThatDoesNotEndIsReportedAsGoingAndNotWaitedForAgain) {
    start("endless");
    const std::vector<HandlerRuns::Run> going = runs().waitForAll(std::chrono::milliseconds(50));
    ASSERT_EQ(going.size(), 1u);
    EXPECT_EQ(going[0].url, "https://probe.example/endless");
    EXPECT_TRUE(going[0].ending.empty());
    // Another run is waited for as before, the endless one no more.
    EXPECT_EQ(runProbe("both-outputs").ending, "exited with status 3");
}

} // namespace
