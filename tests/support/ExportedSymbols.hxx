// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// A symbol that a shared object defines in its dynamic symbol table, which is all that
/// other libraries and dlsym can see of it.
struct ExportedSymbol {
    std::string mangled;
    /// The demangled name, or the name itself when it is not a C++ one.
    std::string readable;
    /// Bound STB_GNU_UNIQUE: the dynamic linker then never unloads the object.
    bool bUnique = false;
};

/// The defined, non-local dynamic symbols of the 64-bit ELF shared object at `path`. Raises
/// std::runtime_error naming the file and what was wrong when it cannot be read as one.
std::vector<ExportedSymbol> readExportedSymbols(const std::string& path);

} // namespace testing_support
