// SPDX-License-Identifier: Apache-2.0
#include "JobExecutor.hxx"
#include "../documents/events/DocumentEventHub.hxx"

#include <vost/Exceptions.hxx>
#include <vost/task/XJob.hxx>

#include <exception>
#include <string>

namespace workbench {

using namespace vost;

namespace {

// Runs the configured jobs when a document event arrives. startJobExecutor just subscribes to the
// event hub; on each event runJobsFor looks up the jobs, creates them one after the other with
// createJob and hands each to runJob, which passes it what jobArguments builds. The store and the
// service manager are fetched anew for each event, so neither is kept alive between events.
NamedValue named(const char* pName, Any value) {
    return NamedValue{OUString::createFromAscii(pName), std::move(value)};
}

std::string describe(const ConfiguredJob& rJob, const DocumentEvent& rEvent) {
    return rJob.name + " " + rEvent.name.toUtf8();
}

/// The job's object; empty, and journaled, when it cannot be made.
Reference<XJob> createJob(HostContext& rContext, XMultiServiceFactory& rServices,
                          const ConfiguredJob& rJob) {
    // Tested before asking the factory, so the journal tells a job without a configured service
    // from one whose service cannot be made.
    if (rJob.service.isEmpty()) {
        rContext.note("Job.unavailable", rJob.name + ": no service configured");
        return {};
    }
    try {
        // The query leaves xJob empty when the object made does not implement XJob, so that case
        // is journaled as well.
        Reference<XJob> xJob(rServices.createInstance(rJob.service), UNO_QUERY);
        if (!xJob.is())
            rContext.note("Job.unavailable",
                          rJob.name + ": no job service " + rJob.service.toUtf8());
        return xJob;
    } catch (const Exception& e) {
        rContext.note("Job.unavailable", rJob.name + ": " + e.Message.toUtf8());
        return {};
    }
}

void runJob(HostContext& rContext, const Reference<XJob>& xJob, const ConfiguredJob& rJob,
            const DocumentEvent& rEvent) {
    rContext.note("Job.run", describe(rJob, rEvent));
    // A job is a component: whatever it raises ends the job, never the host's event.
    try {
        // The arguments are built inside the try, so a failure in building them is journaled as
        // the job's failure.
        xJob->execute(jobArguments(rJob, rEvent));
    } catch (const Exception& e) {
        rContext.note("Job.failed", describe(rJob, rEvent) + ": " + e.Message.toUtf8());
    } catch (const std::exception& e) {
        rContext.note("Job.failed", describe(rJob, rEvent) + ": " + e.what());
    }
}

void runJobsFor(HostContext& rContext, const DocumentEvent& rEvent) {
    // The shared pointer keeps the store alive until the last job of this event has run.
    const std::shared_ptr<const ConfigurationStore> store = rContext.services.configuration.lock();
    const Reference<XMultiServiceFactory> xServices = rContext.services.serviceManager.get();
    if (!store || !xServices.is())
        return;
    // The list is complete before the first job runs, so a job that changes the configuration
    // affects later events, not this loop.
    for (const ConfiguredJob& rJob : jobsForEvent(*store, rEvent.name))
        if (const Reference<XJob> xJob = createJob(rContext, *xServices.get(), rJob); xJob.is())
            runJob(rContext, xJob, rJob, rEvent);
}

} // namespace

void startJobExecutor(HostContext& rContext) {
    // The context owns its subscribers, so the plain reference outlives every call.
    DocumentEventHub::of(rContext).subscribe(
        [&rContext](const DocumentEvent& rEvent) { runJobsFor(rContext, rEvent); });
}

// The groups are nested: a job named "greet" finds its name as "Alias" inside "Config", not at the
// top level.
Sequence<NamedValue> jobArguments(const ConfiguredJob& rJob, const DocumentEvent& rEvent) {
    const Sequence<NamedValue> environment{
        named("EnvType", Any(OUString(DOCUMENT_EVENT_ENVIRONMENT))),
        named("EventName", Any(rEvent.name)),
        named("Model", Any(rEvent.model)),
        named("Frame", Any(rEvent.frame)),
    };
    const Sequence<NamedValue> config{
        named("Alias", Any(OUString::fromUtf8(rJob.name))),
        named("Service", Any(rJob.service)),
    };
    return Sequence<NamedValue>{
        named("Environment", Any(environment)),
        named("Config", Any(config)),
        named("JobConfig", Any(rJob.arguments)),
    };
}

} // namespace workbench
