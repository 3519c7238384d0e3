// SPDX-License-Identifier: Apache-2.0
// A URL handler for the tests of how the host starts one: what it does is the last part of
// its URL, after the final '/'.
//   descriptors     writes the descriptors it has open, "descriptors: 0 1 2"
//   standard-input  reads its standard input to the end, "read N bytes from standard input"
//   both-outputs    writes a line to standard output and one to standard error, exits 3
//   flood           writes 1 MiB to standard output
//   endless         runs until the process that started it has ended (two minutes at most)
// Anything else: exits 0 at once.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

int listDescriptors() {
    DIR* pFolder = opendir("/proc/self/fd");
    if (!pFolder)
        return 1;
    std::string listed;
    for (const dirent* pEntry; (pEntry = readdir(pFolder));)
        if (pEntry->d_name[0] != '.' && std::stoi(pEntry->d_name) != dirfd(pFolder))
            listed += std::string(" ") + pEntry->d_name;
    closedir(pFolder);
    std::printf("descriptors:%s\n", listed.c_str());
    return 0;
}

int readStandardInput() {
    char buffer[4096];
    std::size_t nTotal = 0;
    for (ssize_t nRead; (nRead = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
        nTotal += static_cast<std::size_t>(nRead);
    std::printf("read %zu bytes from standard input\n", nTotal);
    return 0;
}

int flood() {
    const std::string line(1023, 'x');
    for (int i = 0; i < 1024; ++i)
        std::printf("%s\n", line.c_str());
    return 0;
}

int runUntilTheStarterEnds() {
    const pid_t starter = getppid();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (getppid() == starter && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const char* pSlash = std::strrchr(argv[1], '/');
    const std::string what = pSlash ? pSlash + 1 : argv[1];
    if (what == "descriptors")
        return listDescriptors();
    if (what == "standard-input")
        return readStandardInput();
    if (what == "both-outputs") {
        std::printf("to standard output\n");
        std::fflush(stdout);
        std::fprintf(stderr, "to standard error\n");
        return 3;
    }
    if (what == "flood")
        return flood();
    if (what == "endless")
        return runUntilTheStarterEnds();
    return 0;
}
