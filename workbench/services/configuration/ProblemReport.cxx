#include "ProblemReport.hxx"

#include <iostream>

namespace workbench {

ProblemReport journalingProblemReport(HostContext& context) {
    return [&context](const std::string& message) {
        context.journal.record("Configuration.problem", message);
        std::cerr << "configuration: " << message << '\n';
    };
}

std::string problemAt(const std::filesystem::path& file, long line, const std::string& what) {
    return file.string() + ":" + std::to_string(line) + ": " + what;
}

} // namespace workbench
