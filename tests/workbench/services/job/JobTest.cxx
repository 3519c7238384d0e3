// SPDX-License-Identifier: Apache-2.0
// The host runs the jobs its configuration joins to document events, with a job's arguments.
#include <AddonServices.hxx>
#include <DocumentHelpers.hxx>
#include <ExtraLayer.hxx>
#include <TestHost.hxx>

#include <services/documents/kinds/DatabaseWindow.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/task/XJob.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace vost;
using namespace workbench;
using testing_support::JOB_SERVICE;
using testing_support::TestHost;

namespace {

/// Keeps the arguments of each run; `fail` may raise from inside it.
class TestJob : public WeakImplHelper1<XJob> {
public:
    // The run list is kept by reference and must outlive the job, so that a test can still read it
    // once the host has let go of the job.
    TestJob(std::vector<Sequence<NamedValue>>& rRuns, std::function<void()> fail)
        : m_rRuns(rRuns), m_aFail(std::move(fail)) {}
    Any execute(const Sequence<NamedValue>& lArguments) override {
        // Recorded before `fail` is called, so a run that raises is counted too.
        m_rRuns.push_back(lArguments);
        if (m_aFail)
            m_aFail();
        return Any();
    }

private:
    std::vector<Sequence<NamedValue>>& m_rRuns;
    // An empty function means that the job ends normally.
    std::function<void()> m_aFail;
};

/// A host whose job service is a TestJob.
struct JobHost {
    // Declared before `runs`, so the kept arguments are released first on destruction, while the
    // host still exists.
    TestHost host;
    std::vector<Sequence<NamedValue>> runs;
    // Counts the jobs created, apart from `runs`, to show that one run does not create the service
    // twice.
    std::size_t made = 0;

    explicit JobHost(std::function<void()> fail = {}) {
        // The factory captures `this`, so a JobHost must stay where it was constructed.
        // Registration happens before a window is opened, so the first event already finds the
        // service.
        host.host().serviceManager->registerService(
            JOB_SERVICE, [this, fail](const Sequence<Any>&) {
                ++made;
                return Reference<XInterface>(static_cast<XJob*>(new TestJob(runs, fail)));
            });
    }
    // The origin decides which event reaches the job: New leads to OnNew, Loaded to OnLoad.
    DatabaseWindow open(DocumentOrigin origin) {
        FrameOptions options;
        options.origin = origin;
        return openDatabaseWindow(host.host().context, options);
    }
};

// A missing name is recorded as a failure that names the argument, and an empty Any is returned;
// the caller is not stopped.
Any valueOf(const Sequence<NamedValue>& rValues, const char* pName) {
    for (const NamedValue& rValue : rValues)
        if (rValue.Name.equalsAscii(pName))
            return rValue.Value;
    ADD_FAILURE() << "no argument " << pName;
    return Any();
}

// Keeps the order, so comparing the names checks that none is missing or extra and that they come
// in the expected sequence.
std::vector<std::string> namesOf(const Sequence<NamedValue>& rValues) {
    std::vector<std::string> names;
    for (const NamedValue& rValue : rValues)
        names.push_back(rValue.Name.toUtf8());
    return names;
}

TEST(Jobs, EachWindowRunsTheJobOnceAfterItsViewWithExactlyTheJobsArguments) {
    const std::pair<DocumentOrigin, const char*> cases[] = {{DocumentOrigin::New, "OnNew"},
                                                            {DocumentOrigin::Loaded, "OnLoad"}};
    // A new host for each origin keeps the counts of runs and journal entries apart.
    for (const auto& [origin, event] : cases) {
        SCOPED_TRACE(event);
        JobHost scene;
        DatabaseWindow window = scene.open(origin);
        window.frame->saveDocument(); // no job for these
        window.frame->deactivate();
        window.frame->activate();
        // Saving, deactivating and activating must add no run to the one from opening. An
        // assertion, because the first element is read next.
        ASSERT_EQ(scene.runs.size(), 1u);
        EXPECT_EQ(scene.made, 1u);
        const Sequence<NamedValue>& arguments = scene.runs[0];
        EXPECT_EQ(namesOf(arguments),
                  (std::vector<std::string>{"Environment", "Config", "JobConfig"}));

        // The arguments are nested: each top-level value is itself a sequence of named values,
        // which has to be taken out before its names can be checked.
        const auto environment = valueOf(arguments, "Environment").get<Sequence<NamedValue>>();
        EXPECT_EQ(namesOf(environment),
                  (std::vector<std::string>{"EnvType", "EventName", "Model", "Frame"}));
        EXPECT_EQ(valueOf(environment, "EnvType").get<OUString>().toUtf8(), "DOCUMENTEVENT");
        EXPECT_EQ(valueOf(environment, "EventName").get<OUString>().toUtf8(), event);
        EXPECT_EQ(valueOf(environment, "Model").get<Reference<XModel>>(),
                  Reference<XModel>(window.document));
        EXPECT_EQ(valueOf(environment, "Frame").get<Reference<XFrame>>(),
                  Reference<XFrame>(window.frame));
        // The view exists when the job runs.
        EXPECT_TRUE(window.frame->getController().is());

        const auto config = valueOf(arguments, "Config").get<Sequence<NamedValue>>();
        EXPECT_EQ(valueOf(config, "Service").get<OUString>().toUtf8(), JOB_SERVICE);
        // The job has no arguments configured here, yet JobConfig is passed as an empty sequence
        // and not left out.
        EXPECT_EQ(valueOf(arguments, "JobConfig").get<Sequence<NamedValue>>().getLength(), 0);
        EXPECT_EQ(scene.host.context().journal.count("Job.run"), 1u);
        window.frame->dispose();
    }
}

// A job can raise the host's own exception type or a standard C++ one. Both must be caught where
// the job is run, or opening the window would be cut short.
TEST(Jobs, WhatAJobRaisesIsJournaledAndTheWindowStillOpens) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"host exception", [] { throw RuntimeException("job broke"); }},
        {"other exception", [] { throw std::runtime_error("job broke"); }},
    };
    for (const auto& [kind, fail] : cases) {
        SCOPED_TRACE(kind);
        JobHost scene(fail);
        DatabaseWindow window = scene.open(DocumentOrigin::New);
        EXPECT_EQ(scene.runs.size(), 1u);
        const auto failures = scene.host.context().journal.entries("Job.failed");
        ASSERT_EQ(failures.size(), 1u);
        // Looks for a part of the detail: the event, then the message of the exception, in the
        // same form for both types.
        EXPECT_NE(failures[0].detail.find("OnNew: job broke"), std::string::npos)
            << failures[0].detail;
        EXPECT_TRUE(window.frame->isActive()) << "the window's opening went on";
        window.frame->dispose();
    }
}

// Three ways to end up without a job: no service is registered, the service made does not offer
// XJob, or creating it raises. In these cases the journal has one "Job.unavailable" and no
// "Job.run", and the window becomes active.
TEST(Jobs, AJobThatCannotBeMadeIsJournaledAndSkipped) {
    const std::pair<const char*, std::function<void(TestHost&)>> cases[] = {
        {"no such service", [](TestHost&) {}},
        {"not a job",
         [](TestHost& host) {
             // The object is created without trouble but is an event listener, so it is the
             // request for the job interface that has to fail.
             host.host().serviceManager->registerService(JOB_SERVICE, [](const Sequence<Any>&) {
                 return Reference<XInterface>(
                     static_cast<XEventListener*>(new testing_support::RecordingEventListener));
             });
         }},
        {"creation fails",
         [](TestHost& host) {
             // Makes creation of this one service raise, leaving the creation of others alone.
             host.context().faults.armForService("ServiceManager.createInstance", JOB_SERVICE,
                                                 RuntimeException("cannot make it"));
         }},
    };
    for (const auto& [kind, prepare] : cases) {
        SCOPED_TRACE(kind);
        TestHost host;
        prepare(host);
        DatabaseWindow window = openDatabaseWindow(host.host().context);
        EXPECT_EQ(host.context().journal.count("Job.unavailable"), 1u);
        EXPECT_EQ(host.context().journal.count("Job.run"), 0u);
        EXPECT_TRUE(window.frame->isActive());
        window.frame->dispose();
    }
}

// The extra layer joins the job to OnFocus as well and gives it the argument Mode. It also joins
// "Undeclared", which has no entry under Jobs and so no service to create.
TEST(Jobs, AJobGetsItsConfiguredArgumentsAndAnUndeclaredJobIsSkipped) {
    testing_support::HostWithExtraLayer layer;
    layer.writeLayerFile("MoreJobs.schema.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<schema root="org.velmoraine.Office.Jobs">
  <group name="Jobs">
    <group name="TrevikWindowSetup">
      <group name="Arguments"><prop name="Mode" type="string"/></group>
    </group>
  </group>
  <group name="Events">
    <group name="OnFocus">
      <group name="JoinedJobs"><group name="Undeclared"/><group name="TrevikWindowSetup"/></group>
    </group>
  </group>
</schema>)");
    // The schema above only declares Mode as a string; this file gives it the value that the runs
    // must receive.
    layer.writeLayerFile("MoreJobs.data.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<data root="org.velmoraine.Office.Jobs">
  <group name="Jobs">
    <group name="TrevikWindowSetup">
      <group name="Arguments"><value name="Mode">quiet</value></group>
    </group>
  </group>
</data>)");
    // The layer files have to be written before this, since the host reads its configuration from
    // them.
    StandInHost host = layer.start();
    std::vector<Sequence<NamedValue>> runs;
    host.serviceManager->registerService(JOB_SERVICE, [&runs](const Sequence<Any>&) {
        return Reference<XInterface>(static_cast<XJob*>(new TestJob(runs, {})));
    });
    DatabaseWindow window = openDatabaseWindow(host.context);
    // Opening one window runs the job twice. "Undeclared" is listed before the real job at
    // OnFocus, so a second run also shows that skipping one job does not stop the next.
    ASSERT_EQ(runs.size(), 2u) << "OnNew and OnFocus";
    for (const Sequence<NamedValue>& rRun : runs) {
        const auto jobConfig = valueOf(rRun, "JobConfig").get<Sequence<NamedValue>>();
        ASSERT_EQ(jobConfig.getLength(), 1);
        EXPECT_EQ(jobConfig[0].Name.toUtf8(), "Mode");
        EXPECT_EQ(jobConfig[0].Value.get<OUString>().toUtf8(), "quiet");
    }
    const auto skipped = host.context->journal.entries("Job.unavailable");
    ASSERT_EQ(skipped.size(), 1u);
    // Skipped before a service is asked for, so the entry gives the job's name and the missing
    // setting instead of a creation error.
    EXPECT_EQ(skipped[0].detail, "Undeclared: no service configured");
    window.frame->dispose();
    // Drops the references to the model and the frame that the recorded arguments still hold.
    runs.clear();
}

// The count is taken before the host exists and again after the block has destroyed it, so a
// reference kept by the job, its arguments or the window would show as a difference.
TEST(Jobs, RunningJobsLeavesNothingBehind) {
    const std::int64_t before = getLiveObjectCount();
    {
        JobHost scene;
        DatabaseWindow window = scene.open(DocumentOrigin::New);
        window.frame->dispose();
        scene.runs.clear(); // the arguments hold the window
    }
    EXPECT_EQ(getLiveObjectCount(), before);
}

} // namespace
