// SPDX-License-Identifier: Apache-2.0
// What the runtime and a component show the dynamic linker: the runtime its API, a component
// exactly its entry points. Neither may export the standard library's template instances,
// which would clash with other libraries' copies, nor unique symbols, which would keep a
// component mapped after dlclose.
#include <ExportedSymbols.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using testing_support::ExportedSymbol;
using testing_support::readExportedSymbols;

namespace {

/// A name of namespace vost, or the vtable, type info or a thunk of one of its classes.
bool isRuntimeApi(const ExportedSymbol& symbol) {
    static const std::string kinds[] = {"",
                                        "vtable for ",
                                        "VTT for ",
                                        "typeinfo for ",
                                        "typeinfo name for ",
                                        "virtual thunk to ",
                                        "non-virtual thunk to "};
    if (symbol.mangled.starts_with("rtl_"))
        return true;
    return std::any_of(std::begin(kinds), std::end(kinds), [&](const std::string& kind) {
        return symbol.readable.starts_with(kind + "vost::");
    });
}

std::vector<std::string> readableNames(const std::vector<ExportedSymbol>& symbols) {
    std::vector<std::string> names;
    for (const auto& symbol : symbols)
        names.push_back(symbol.readable);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> declaredEntryPoints() {
    std::vector<std::string> names;
    std::istringstream list(BOUNDARY_ENTRY_POINTS);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Exports, runtimeExportsItsApiAndNothingElse) {
    const auto symbols = readExportedSymbols(VOSTRT_PATH);
    for (const auto& symbol : symbols) {
        EXPECT_TRUE(isRuntimeApi(symbol)) << "exported beside the API: " << symbol.readable;
        EXPECT_FALSE(symbol.bUnique) << "unique: " << symbol.readable;
    }
    // Hiding too much breaks clients: exceptions are caught by type across libraries.
    const auto names = readableNames(symbols);
    for (const char* needed : {"typeinfo for vost::RuntimeException", "vost::getGlobalMutex()"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), needed)) << needed;
}

TEST(Exports, componentExportsExactlyItsEntryPoints) {
    const auto symbols = readExportedSymbols(BOUNDARY_COMPONENT_PATH);
    EXPECT_EQ(readableNames(symbols), declaredEntryPoints());
    EXPECT_TRUE(std::none_of(symbols.begin(), symbols.end(),
                             [](const ExportedSymbol& symbol) { return symbol.bUnique; }));
}

TEST(Exports, unreadableLibraryIsNamedInTheError) {
    // A file of text written here, not the test's source: a compiler cache may compile it under
    // a path relative to a folder the test does not run in.
    const std::filesystem::path notALibrary =
        std::filesystem::temp_directory_path() /
        ("exports-test-" + std::to_string(::getpid()) + ".txt");
    // Longer than an ELF header, so that it is read as far as the header's identification.
    std::ofstream(notALibrary) << std::string(256, 'x');
    try {
        readExportedSymbols(notALibrary.string());
        ADD_FAILURE() << "a text file was read as a library";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), notALibrary.string() + ": not a 64-bit ELF file");
    }
    std::filesystem::remove(notALibrary);
}

} // namespace
