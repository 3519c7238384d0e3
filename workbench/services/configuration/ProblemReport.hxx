#pragma once

#include "../HostContext.hxx"

#include <filesystem>
#include <functional>
#include <string>

namespace workbench {

/// Where the configuration readers send what they found wrong in a file.
using ProblemReport = std::function<void(const std::string& message)>;

/// Records each problem in the host's journal as "Configuration.problem" and prints it to
/// standard error, so that a person running the host sees it too.
ProblemReport journalingProblemReport(HostContext& context);

/// "file:line: what", the form of every configuration problem.
std::string problemAt(const std::filesystem::path& file, long line, const std::string& what);

} // namespace workbench
