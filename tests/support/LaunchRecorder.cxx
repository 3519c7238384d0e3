// SPDX-License-Identifier: Apache-2.0
#include <LaunchRecorder.hxx>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace url_tests {

namespace {
// Names a temporary folder in an environment variable for a URL handler to record into, and reads
// the records back. Each .argv file there counts as one launch and holds its arguments one after
// another, each ended by a NUL: "a", NUL, "bc", NUL gives "a" and "bc". waitForLaunches polls
// launches until enough have appeared.
LaunchRecorder::Arguments readRecord(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    LaunchRecorder::Arguments arguments;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = content.find('\0', start);
        arguments.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}
} // namespace

// Processes started from here on inherit the variable. The folder member is constructed before
// this body runs, so its path is ready.
LaunchRecorder::LaunchRecorder() { setenv("VOST_URL_HANDLER_RECORD", m_aFolder.path().c_str(), 1); }

LaunchRecorder::~LaunchRecorder() { unsetenv("VOST_URL_HANDLER_RECORD"); }

std::vector<LaunchRecorder::Arguments> LaunchRecorder::launches() const {
    std::vector<Arguments> result;
    // Directory entries come in no specified order, so the result need not follow the order of the
    // launches.
    for (const auto& entry : std::filesystem::directory_iterator(m_aFolder.path()))
        if (entry.path().extension() == ".argv")
            result.push_back(readRecord(entry.path()));
    return result;
}

std::vector<LaunchRecorder::Arguments> LaunchRecorder::waitForLaunches(std::size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<Arguments> result = launches();
    // At the deadline the loop simply ends, so the result can hold fewer than count entries and
    // the caller has to check its size.
    while (result.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        result = launches();
    }
    return result;
}

} // namespace url_tests
