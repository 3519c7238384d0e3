// SPDX-License-Identifier: Apache-2.0
// Stands in for the desktop's URL handler in tests, so that no test ever starts a browser.
// When VOST_URL_HANDLER_RECORD names a folder, each run writes its whole argument vector there,
// NUL-separated, as "launch-<pid>.argv" (written aside first, then renamed, so a reader never
// sees half a record). Without it the run does nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* folder = std::getenv("VOST_URL_HANDLER_RECORD");
    if (!folder || !*folder)
        return 0;
    const std::string base = std::string(folder) + "/launch-" + std::to_string(getpid());
    const std::string aside = base + ".part";
    FILE* file = std::fopen(aside.c_str(), "wb");
    if (!file)
        return 1;
    for (int i = 0; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, file);
    const bool written = std::fclose(file) == 0;
    return written && std::rename(aside.c_str(), (base + ".argv").c_str()) == 0 ? 0 : 1;
}
