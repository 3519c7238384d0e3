// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../configuration/ConfigurationStore.hxx"

#include <vost/NamedValue.hxx>
#include <vost/OUString.hxx>
#include <vost/Sequence.hxx>

#include <string>
#include <vector>

namespace workbench {

/// Where jobs are configured: "Jobs/<job>" with "Service" and optional "Arguments", and
/// "Events/<event>/JoinedJobs/<job>" (workbench/data/config/Jobs.schema.xml).
inline constexpr char JOBS_ROOT[] = "org.velmoraine.Office.Jobs";

/// One job as the configuration gives it.
struct ConfiguredJob {
    std::string name;
    /// Empty when the job is joined to an event but not declared.
    vost::OUString service;
    /// The keys of its "Arguments" group, as the job's "JobConfig".
    vost::Sequence<vost::NamedValue> arguments;
};

/// The jobs joined to the document event `rEvent`, in the configuration's order.
std::vector<ConfiguredJob> jobsForEvent(const ConfigurationStore& rStore,
                                        const vost::OUString& rEvent);

} // namespace workbench
