// SPDX-License-Identifier: Apache-2.0
#include "NeededLibraries.hxx"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <string_view>

namespace workbench {

namespace {

// A short read counts as failure and leaves the stream failed, so later reads on it fail as well.
template <class Record> bool lcl_read(std::ifstream& in, std::uint64_t nOffset, Record& record) {
    in.seekg(static_cast<std::streamoff>(nOffset));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&record), sizeof record));
}

// The entry size is checked because the section headers are read in steps of sizeof(Elf64_Shdr).
bool lcl_isElf64(const Elf64_Ehdr& header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
           header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_shentsize == sizeof(Elf64_Shdr);
}

/// The NUL-ended name at `nAt` of the string table `strings`.
std::string lcl_stringAt(std::ifstream& in, const Elf64_Shdr& strings, std::uint64_t nAt) {
    // An offset beyond the table gives an empty name.
    if (nAt >= strings.sh_size)
        return {};
    in.seekg(static_cast<std::streamoff>(strings.sh_offset + nAt));
    std::string name;
    std::getline(in, name, '\0');
    return name;
}

} // namespace

std::optional<std::vector<std::string>> neededLibraries(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Elf64_Ehdr header;
    if (!in || !lcl_read(in, 0, header) || !lcl_isElf64(header))
        return std::nullopt;
    for (std::uint16_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        // Header i lies at e_shoff + i * 64: with e_shoff 1000, header 3 is at 1192.
        if (!lcl_read(in, header.e_shoff + std::uint64_t(i) * sizeof section, section))
            return std::nullopt;
        if (section.sh_type != SHT_DYNAMIC)
            continue;
        Elf64_Shdr strings;
        // sh_link of the dynamic section is the index of the section holding its strings; an index
        // out of range makes the file count as unreadable.
        if (section.sh_link >= header.e_shnum ||
            !lcl_read(in, header.e_shoff + std::uint64_t(section.sh_link) * sizeof strings,
                      strings))
            return std::nullopt;
        std::vector<std::string> needed;
        // Only whole entries are read: with 16-byte entries and a size of 40, those at 0 and 16,
        // as 32 + 16 exceeds 40.
        for (std::uint64_t nAt = 0; nAt + sizeof(Elf64_Dyn) <= section.sh_size;
             nAt += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            // DT_NULL ends the table. An entry that cannot be read ends it too, and the names
            // found so far are kept.
            if (!lcl_read(in, section.sh_offset + nAt, entry) || entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag == DT_NEEDED)
                needed.push_back(lcl_stringAt(in, strings, entry.d_un.d_val));
        }
        return needed;
    }
    // Readable but without a dynamic section: an empty list, as distinct from nullopt.
    return std::vector<std::string>();
}

std::optional<std::string> missingSanitizerRuntime(const std::vector<std::string>& needed) {
    // Prefixes, so that any version matches: "libasan.so.8" starts with "libasan.".
    constexpr std::string_view RUNTIMES[] = {"libasan.",   "libtsan.",         "liblsan.",
                                             "libhwasan.", "libclang_rt.asan", "libclang_rt.tsan"};
    for (const std::string& library : needed)
        for (const std::string_view runtime : RUNTIMES)
            if (library.starts_with(runtime)) {
                // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in
                // the process. That handle counts as a reference, which the dlclose below gives
                // back.
                void* pLoaded = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
                if (!pLoaded)
                    return library;
                dlclose(pLoaded);
            }
    return std::nullopt;
}

} // namespace workbench
