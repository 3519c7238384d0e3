// SPDX-License-Identifier: Apache-2.0
#include "ExportedSymbols.hxx"

#include <cxxabi.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace testing_support {

namespace {

using Bytes = std::vector<char>;

// Loads the whole file, so that the later steps work with offsets into memory that can be checked
// against its size.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be opened");
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A copy of the record at `offset`, after checking that the file holds all of it.
template <class Record>
Record recordAt(const Bytes& file, std::size_t offset, const std::string& path) {
    // The first test keeps the subtraction from wrapping: with a file of 100 bytes and an offset
    // of 120, size minus offset would be a huge unsigned number and pass the second test.
    if (offset > file.size() || file.size() - offset < sizeof(Record))
        throw std::runtime_error(path + ": truncated at offset " + std::to_string(offset));
    Record record;
    // Copied and not cast in place, since a record at an arbitrary offset need not be aligned for
    // its type.
    std::memcpy(&record, file.data() + offset, sizeof(Record));
    return record;
}

Elf64_Shdr sectionAt(const Bytes& file, const Elf64_Ehdr& header, std::size_t index,
                     const std::string& path) {
    return recordAt<Elf64_Shdr>(file, header.e_shoff + index * sizeof(Elf64_Shdr), path);
}

std::string demangled(const std::string& name) {
    int status = 0;
    // __cxa_demangle allocates its text with malloc, hence std::free. On failure it gives null and
    // a nonzero status, and the name is returned as it was.
    std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string(text.get()) : name;
}

std::string nameAt(const Bytes& file, const Elf64_Shdr& strings, std::size_t offset,
                   const std::string& path) {
    // The order matters: each test runs only once the one before has held, so the subtraction here
    // and the one below cannot wrap.
    if (strings.sh_offset > file.size() || strings.sh_size > file.size() - strings.sh_offset ||
        offset >= strings.sh_size)
        throw std::runtime_error(path + ": symbol name outside its string table");
    const char* start = file.data() + strings.sh_offset + offset;
    // Searches only the rest of the string table, so a name lacking its NUL is caught instead of
    // being read past the table's end.
    const void* end = std::memchr(start, '\0', strings.sh_size - offset);
    if (!end)
        throw std::runtime_error(path + ": symbol name without its terminating NUL");
    return std::string(start, static_cast<const char*>(end));
}

} // namespace

std::vector<ExportedSymbol> readExportedSymbols(const std::string& path) {
    const Bytes file = readFile(path);
    // A file shorter than the ELF header is reported as truncated at offset 0, before its magic
    // bytes are looked at.
    const auto header = recordAt<Elf64_Ehdr>(file, 0, path);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + ": not a 64-bit ELF file");
    // sectionAt steps by sizeof(Elf64_Shdr), which finds the right headers only when the file uses
    // that same size.
    if (header.e_shentsize != sizeof(Elf64_Shdr))
        throw std::runtime_error(path + ": unexpected section header size");

    std::vector<ExportedSymbol> symbols;
    for (std::size_t s = 0; s < header.e_shnum; ++s) {
        const Elf64_Shdr table = sectionAt(file, header, s, path);
        if (table.sh_type != SHT_DYNSYM)
            continue;
        // For a dynamic symbol table, sh_link is the index of the section that holds its names.
        const Elf64_Shdr strings = sectionAt(file, header, table.sh_link, path);
        // Entry 0 is the reserved null symbol.
        for (std::size_t i = 1; i < table.sh_size / sizeof(Elf64_Sym); ++i) {
            const auto symbol =
                recordAt<Elf64_Sym>(file, table.sh_offset + i * sizeof(Elf64_Sym), path);
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            // Undefined symbols are those the object needs from elsewhere. Weak definitions pass
            // this test just as global ones do.
            if (symbol.st_shndx == SHN_UNDEF || binding == STB_LOCAL)
                continue;
            std::string name = nameAt(file, strings, symbol.st_name, path);
            symbols.push_back({name, demangled(name), binding == STB_GNU_UNIQUE});
        }
    }
    return symbols;
}

} // namespace testing_support
