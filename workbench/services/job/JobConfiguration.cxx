// SPDX-License-Identifier: Apache-2.0
#include "JobConfiguration.hxx"

#include "../configuration/StoreReads.hxx"

namespace workbench {

using namespace vost;

namespace {

// Reads from the configuration store which jobs an event starts and what each is given.
// jobsForEvent walks the names joined to the event and looks up the service of each and, through
// jobArgumentsOf, its arguments. Nothing is cached, so a call sees the store as it is then. A job
// without "Arguments" gets an empty sequence, and groups nested inside "Arguments" are passed
// over.
Sequence<NamedValue> jobArgumentsOf(const ConfigurationStore& rStore, const NodePath& job) {
    NodePath path = job;
    path.push_back("Arguments");
    if (!rStore.hasNode(path))
        return {};
    std::vector<NamedValue> arguments;
    for (const OUString& rName : rStore.elementNames(path)) {
        const std::string name = rName.toUtf8();
        if (rStore.elementKind(path, name) == ConfigurationStore::ElementKind::Property)
            arguments.push_back(NamedValue{rName, rStore.value(path, name)});
    }
    return Sequence<NamedValue>(arguments.data(), static_cast<std::int32_t>(arguments.size()));
}

} // namespace

std::vector<ConfiguredJob> jobsForEvent(const ConfigurationStore& rStore, const OUString& rEvent) {
    std::vector<ConfiguredJob> jobs;
    const NodePath joined{JOBS_ROOT, "Events", rEvent.toUtf8(), "JoinedJobs"};
    for (std::string& rName : childGroupNames(rStore, joined)) {
        // The path takes a copy of the name, which the next statement moves away.
        const NodePath job{JOBS_ROOT, "Jobs", rName};
        jobs.push_back(ConfiguredJob{std::move(rName), stringValue(rStore, job, "Service"),
                                     jobArgumentsOf(rStore, job)});
    }
    return jobs;
}

} // namespace workbench
