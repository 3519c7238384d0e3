// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"
#include "../documents/events/DocumentEventHub.hxx"
#include "JobConfiguration.hxx"

#include <vost/NamedValue.hxx>
#include <vost/Sequence.hxx>

namespace workbench {

/// The environment type of a job run for a document event.
inline constexpr char DOCUMENT_EVENT_ENVIRONMENT[] = "DOCUMENTEVENT";

/// From now on, on every document event of the host, the jobs configured for it run: each is
/// created by its service name through the host's service manager and executed with
/// `jobArguments`. A job journals "Job.run <job> <event>" before it runs; one that cannot be
/// made is journaled as "Job.unavailable" and skipped, and whatever a job raises is journaled
/// as "Job.failed": the host and the other jobs go on.
void startJobExecutor(HostContext& rContext);

/// What a job gets: "Environment" {"EnvType" = "DOCUMENTEVENT", "EventName", "Model" (an
/// XModel), "Frame" (an XFrame)}, "Config" {"Alias" = the job's name, "Service"} and
/// "JobConfig" (the job's configured arguments, possibly none).
vost::Sequence<vost::NamedValue> jobArguments(const ConfiguredJob& rJob,
                                              const DocumentEvent& rEvent);

} // namespace workbench
