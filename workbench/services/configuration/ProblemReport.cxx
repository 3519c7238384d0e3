// SPDX-License-Identifier: Apache-2.0
#include "ProblemReport.hxx"

#include <iostream>

namespace workbench {

// Builds the texts of configuration problems and the function that delivers them. That function
// holds the context by reference, so the context has to outlive each copy of the report.
ProblemReport journalingProblemReport(HostContext& context) {
    return [&context](const std::string& message) {
        context.note("Configuration.problem", message);
        std::cerr << "configuration: " << message << '\n';
    };
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string problemAt(const std::filesystem::path& file, long line, const std::string& what) {
    return file.string() + ":" + std::to_string(line) + ": " + what;
}

} // namespace workbench
