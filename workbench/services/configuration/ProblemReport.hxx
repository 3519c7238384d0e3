// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace workbench {

/// Where the configuration readers send what they found wrong in a file.
using ProblemReport = std::function<void(const std::string& message)>;

/// Records each problem in the host's journal as "Configuration.problem" and prints it to
/// standard error, so that a person running the host sees it too.
ProblemReport journalingProblemReport(HostContext& context);

/// The parts of a message, joined. (Joining a literal and a temporary string with `+` trips a
/// false -Wrestrict warning of GCC 12 at -O3.)
std::string joined(std::initializer_list<std::string_view> parts);

/// "file:line: what", the form of every configuration problem.
std::string problemAt(const std::filesystem::path& file, long line, const std::string& what);

} // namespace workbench
