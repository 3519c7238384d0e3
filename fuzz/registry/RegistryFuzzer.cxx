// SPDX-License-Identifier: Apache-2.0
// Feeds arbitrary bytes to the service registry's reader as its file. A file that reads must
// write and read back to the same keys; one that does not must say on which line it went wrong.
#include <services/registry/RegistryFile.hxx>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "fuzz-registry-XXXXXX");
        if (!mkdtemp(folder.data()))
            std::abort();
        return std::filesystem::path(folder) / "services.rdb";
    }();
    return file;
}

void writeScratch(const char* data, std::size_t size) {
    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc)
        .write(data, static_cast<std::streamsize>(size));
}

/// "<file>:<line>: ..." with the file read and a line number.
bool namesALine(const std::string& problem) {
    const std::string prefix = scratchFile().string() + ":";
    if (!problem.starts_with(prefix))
        return false;
    const std::size_t colon = problem.find(':', prefix.size());
    return colon != std::string::npos && colon > prefix.size() &&
           problem.find_first_not_of("0123456789", prefix.size()) == colon;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeScratch(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<workbench::RegistryNode> keys =
        workbench::RegistryFile::read(scratchFile(), problem);
    if (!keys) {
        if (!namesALine(problem))
            std::abort();
        return 0;
    }
    const std::string text = workbench::RegistryFile::serialize(*keys);
    writeScratch(text.data(), text.size());
    const std::optional<workbench::RegistryNode> again =
        workbench::RegistryFile::read(scratchFile(), problem);
    if (!again || *again != *keys)
        std::abort();
    return 0;
}
