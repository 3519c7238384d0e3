// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reads the stand-in host's sources and the table of its areas that its CMake file writes
// (which area may include which, and the sources each lists), and finds what breaks that
// table: an #include of a file of an area the including area does not name, a circle between
// areas, a source no area lists. Only includes of files that exist below the services folder
// count: "X.hxx" relative to the including file, or <services/...>.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace area_structure {

/// Area name -> the areas it names.
using AreaGraph = std::map<std::string, std::set<std::string>>;

struct AreaTable {
    /// Each area and the other areas it may include.
    AreaGraph mayInclude;
    /// Each area and its sources, relative to the area's folder.
    std::map<std::string, std::set<std::string>> sources;
};

/// Reads lines "area <name> <area>..." and "sources <name> <file>...". Throws
/// std::runtime_error naming the file and line of anything else, and of an area named twice.
AreaTable readAreaTable(const std::filesystem::path& rFile);

/// One file including another, both relative to the services folder ("ui/layout/X.cxx").
struct Include {
    std::string from;
    std::string to;
};

/// The area of a file below the services folder: its first folder; empty for a file directly
/// in the services folder, which belongs to no area.
std::string areaOf(const std::string& rFile);

/// Every include, in the .cxx and .hxx files below `rServicesDir`, of a file of another area
/// (or of a file outside every area).
std::vector<Include> includesAcrossAreas(const std::filesystem::path& rServicesDir);

/// One line per include that the table does not allow: "<from> includes <to>: area <a> does
/// not name area <b>".
std::vector<std::string> disallowedIncludes(const AreaTable& rTable,
                                            const std::vector<Include>& rIncludes);

/// The areas that include each other, as they are reached from another, one sorted list per
/// circle.
std::vector<std::vector<std::string>> circles(const AreaGraph& rGraph);

/// The graph of areas that `rIncludes` make.
AreaGraph graphOf(const std::vector<Include>& rIncludes);

/// One line per .cxx below `rServicesDir` that its area does not list, per listed source that
/// is not there, and per source file outside every area.
std::vector<std::string> unlistedSources(const AreaTable& rTable,
                                         const std::filesystem::path& rServicesDir);

} // namespace area_structure
