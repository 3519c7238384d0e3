// SPDX-License-Identifier: Apache-2.0
#include "AreaIncludes.hxx"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace area_structure {

namespace fs = std::filesystem;

namespace {

bool isSource(const fs::path& rPath) {
    return rPath.extension() == ".cxx" || rPath.extension() == ".hxx";
}

/// Each source below `rDir`, relative to it, in a fixed order.
std::vector<std::string> sourcesBelow(const fs::path& rDir) {
    std::vector<std::string> files;
    for (const fs::directory_entry& rEntry : fs::recursive_directory_iterator(rDir))
        if (rEntry.is_regular_file() && isSource(rEntry.path()))
            files.push_back(fs::relative(rEntry.path(), rDir).generic_string());
    // Directory iteration has no specified order, so sorting is what keeps the reports the same
    // from run to run. The names already use '/', which areaOf() splits at.
    std::sort(files.begin(), files.end());
    return files;
}

/// The name in `#include "name"` or `#include <name>`, with its opening bracket; empty when
/// the line is no include.
std::pair<char, std::string> includedName(const std::string& rLine) {
    // Walks the line by hand: blanks, '#', blanks, the word include, blanks, opening bracket. The
    // line `  #  include <services/ui/Bar.hxx>` gives '<' and services/ui/Bar.hxx. A line starting
    // with // fails at the '#' test, so an include commented out that way does not count.
    std::size_t at = rLine.find_first_not_of(" \t");
    if (at == std::string::npos || rLine[at] != '#')
        return {};
    at = rLine.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || rLine.compare(at, 7, "include") != 0)
        return {};
    at = rLine.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (rLine[at] != '"' && rLine[at] != '<'))
        return {};
    // A quoted name ends at the next quote, a bracketed one at '>'; without the closing character
    // the line counts as no include.
    const char close = rLine[at] == '"' ? '"' : '>';
    const std::size_t end = rLine.find(close, at + 1);
    if (end == std::string::npos)
        return {};
    return {rLine[at], rLine.substr(at + 1, end - at - 1)};
}

/// The file below the services folder that `rName`, included by `rFrom`, names; empty when it
/// names none (a header of the runtime, of the standard library, of a generated folder).
std::string resolve(const fs::path& rServicesDir, const std::string& rFrom, char open,
                    const std::string& rName) {
    constexpr std::string_view SERVICES = "services/";
    // A quoted name is tried first from the folder of the including file: in core/Context.cxx,
    // ../ui/Bar.hxx becomes core/../ui/Bar.hxx and normalizes to ui/Bar.hxx. Left unnormalized,
    // its first folder would read core, and areaOf() would take the include for one within the
    // area.
    if (open == '"') {
        const fs::path relative = (fs::path(rFrom).parent_path() / rName).lexically_normal();
        if (fs::is_regular_file(rServicesDir / relative))
            return relative.generic_string();
    }
    // Bracketed names come straight here, quoted ones when they are not found beside the including
    // file. The prefix is cut off because results are relative to the services folder.
    if (rName.compare(0, SERVICES.size(), SERVICES) == 0 &&
        fs::is_regular_file(rServicesDir / rName.substr(SERVICES.size())))
        return fs::path(rName.substr(SERVICES.size())).lexically_normal().generic_string();
    return {};
}

} // namespace

// The first word of a line chooses the map that the rest of the line goes into. Blank lines are
// skipped but still counted, so the number in an error is the line's place in the file.
AreaTable readAreaTable(const fs::path& rFile) {
    std::ifstream in(rFile);
    if (!in)
        throw std::runtime_error(rFile.string() + ": cannot be read");
    AreaTable table;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string kind, area, word;
        if (!(words >> kind))
            continue;
        const std::string where = rFile.string() + ":" + std::to_string(number) + ": ";
        if ((kind != "area" && kind != "sources") || !(words >> area))
            throw std::runtime_error(where +
                                     "expected \"area <name> ...\" or \"sources <name> "
                                     "...\", found \"" +
                                     line + "\"");
        auto& rEntries = kind == "area" ? table.mayInclude : table.sources;
        // emplace() refuses a name that is already in that map. The maps are checked separately,
        // so an "area core" line and a "sources core" line go together. A name with nothing after
        // it keeps an empty set, and a word repeated on the line is stored once.
        if (!rEntries.emplace(area, std::set<std::string>{}).second)
            throw std::runtime_error(where + "area \"" + area + "\" is named twice");
        while (words >> word)
            rEntries[area].insert(word);
    }
    return table;
}

std::string areaOf(const std::string& rFile) {
    const std::size_t slash = rFile.find('/');
    return slash == std::string::npos ? std::string() : rFile.substr(0, slash);
}

std::vector<Include> includesAcrossAreas(const fs::path& rServicesDir) {
    std::vector<Include> includes;
    for (const std::string& rFile : sourcesBelow(rServicesDir)) {
        std::ifstream in(rServicesDir / rFile);
        std::string line;
        while (std::getline(in, line)) {
            const auto [open, name] = includedName(line);
            if (name.empty())
                continue;
            const std::string target = resolve(rServicesDir, rFile, open, name);
            // Includes within one area are dropped. Two files directly in the services folder
            // share the empty area name, so the second test is needed to keep an include between
            // them.
            if (!target.empty() && (areaOf(target) != areaOf(rFile) || areaOf(target).empty()))
                includes.push_back({rFile, target});
        }
    }
    return includes;
}

std::vector<std::string> disallowedIncludes(const AreaTable& rTable,
                                            const std::vector<Include>& rIncludes) {
    std::vector<std::string> found;
    for (const Include& rInclude : rIncludes) {
        const std::string from = areaOf(rInclude.from);
        const std::string to = areaOf(rInclude.to);
        // An area without an entry may include nothing. The same holds for a file outside every
        // area: its area name is empty, and readAreaTable() cannot read an empty name.
        const auto it = rTable.mayInclude.find(from);
        if (it != rTable.mayInclude.end() && it->second.count(to) != 0)
            continue;
        found.push_back(rInclude.from + " includes " + rInclude.to + ": area \"" + from +
                        "\" does not name area \"" + to + "\"");
    }
    return found;
}

AreaGraph graphOf(const std::vector<Include>& rIncludes) {
    AreaGraph graph;
    // Several includes between the same two areas become one edge. An area that is included but
    // includes nothing gets no key, which circles() allows for.
    for (const Include& rInclude : rIncludes)
        graph[areaOf(rInclude.from)].insert(areaOf(rInclude.to));
    return graph;
}

std::vector<std::vector<std::string>> circles(const AreaGraph& rGraph) {
    // Tarjan's strongly connected components; the graphs are a dozen areas, so recursion is
    // shallow.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> found;
    int next = 0;
    // The edges of an area without a key. It is declared outside the lambda because edgesOf()
    // returns a reference to it.
    const std::set<std::string> none;
    const auto edgesOf = [&](const std::string& rArea) -> const std::set<std::string>& {
        const auto it = rGraph.find(rArea);
        return it == rGraph.end() ? none : it->second;
    };
    // A std::function captured by reference, so that the lambda can call itself.
    std::function<void(const std::string&)> visit = [&](const std::string& rArea) {
        // index is the order of the first visit; low is the smallest index the area is known to
        // reach among those still on the stack.
        index[rArea] = low[rArea] = next++;
        stack.push_back(rArea);
        onStack.insert(rArea);
        for (const std::string& rNext : edgesOf(rArea)) {
            if (index.count(rNext) == 0) {
                visit(rNext);
                low[rArea] = std::min(low[rArea], low[rNext]);
            } else if (onStack.count(rNext) != 0) {
                // An area already popped belongs to a finished component and cannot share a circle
                // with this one, so its index must not lower low.
                low[rArea] = std::min(low[rArea], index[rNext]);
            }
        }
        // An area that reaches an earlier one stays on the stack for that one to collect. With
        // core -> ui and ui -> core, core gets index 0 and ui index 1; low of ui drops to 0, so ui
        // returns here and core pops both.
        if (low[rArea] != index[rArea])
            return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != rArea);
        // An area alone is a circle only if it names itself, as the table line "area core core"
        // would have it.
        if (component.size() > 1 || edgesOf(rArea).count(rArea) != 0) {
            std::sort(component.begin(), component.end());
            found.push_back(component);
        }
    };
    // Areas already reached from an earlier one are skipped, so each component is found once.
    for (const auto& [area, edges] : rGraph)
        if (index.count(area) == 0)
            visit(area);
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> unlistedSources(const AreaTable& rTable, const fs::path& rServicesDir) {
    std::vector<std::string> found;
    std::map<std::string, std::set<std::string>> seen;
    for (const std::string& rFile : sourcesBelow(rServicesDir)) {
        const std::string area = areaOf(rFile);
        if (area.empty()) {
            found.push_back(rFile + ": belongs to no area");
            continue;
        }
        // Headers need no listing; one outside every area has been reported above.
        if (fs::path(rFile).extension() != ".cxx")
            continue;
        // Cuts off the area and its slash: ui/layout/X.cxx becomes layout/X.cxx, the form the
        // table uses.
        const std::string inArea = rFile.substr(area.size() + 1);
        seen[area].insert(inArea);
        const auto it = rTable.sources.find(area);
        if (it == rTable.sources.end() || it->second.count(inArea) == 0)
            found.push_back(rFile + ": not listed in the sources of area \"" + area + "\"");
    }
    // The reverse check. seen[area] makes an empty set for an area with no .cxx on disk, so each
    // source listed for it is reported.
    for (const auto& [area, listed] : rTable.sources)
        for (const std::string& rFile : listed)
            if (seen[area].count(rFile) == 0)
                found.push_back(area + "/" + rFile + ": listed, but not there");
    return found;
}

} // namespace area_structure
