// SPDX-License-Identifier: Apache-2.0
// Feeds arbitrary bytes to the host's reader of add-on toolbar definitions as a file. A file it
// refuses must be named, with a line, in exactly one report; a toolbar it accepts must be what
// the reader promises: a resource URL of a valid name, and items that the toolbar controls can
// read, buttons with a command and a known control kind, separators without a command, and a
// list of modules, when it has one, of at least one identifier, each names joined by dots.
#include <services/ui/controls/ToolbarItemFields.hxx>
#include <services/ui/toolbars/ToolbarDefinitionReader.hxx>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "fuzz-toolbar-XXXXXX");
        if (!mkdtemp(folder.data()))
            std::abort();
        return std::filesystem::path(folder) / "addon_fuzz.xml";
    }();
    return file;
}

/// Stops the run when a property fails, saying which, so the saved input can be read with it.
void check(bool bHolds, const std::string& rWhat = "a property of what was read") {
    if (bHolds)
        return;
    std::fprintf(stderr, "broken: %s\n", rWhat.c_str());
    std::abort();
}

bool isToolbarName(const std::string& rName) {
    static const std::regex NAME("[A-Za-z0-9_]+");
    return std::regex_match(rName, NAME);
}

bool isModuleIdentifier(const vost::OUString& rModule) {
    static const std::regex IDENTIFIER("[A-Za-z0-9_]+([.][A-Za-z0-9_]+)+");
    return std::regex_match(rModule.toUtf8(), IDENTIFIER);
}

void checkModules(const std::optional<std::vector<vost::OUString>>& rModules) {
    if (!rModules)
        return;
    check(!rModules->empty(), "a list of modules naming none");
    for (const vost::OUString& rModule : *rModules)
        check(isModuleIdentifier(rModule), "a module identifier in \"" + rModule.toUtf8() + "\"");
}

bool isControlKind(const vost::OUString& rKind) {
    constexpr std::array<const char*, 5> KINDS{"", "ImageButton", "Combobox", "DropdownButton",
                                               "ToggleButton"};
    return std::any_of(KINDS.begin(), KINDS.end(),
                       [&](const char* pKind) { return rKind.equalsAscii(pKind); });
}

void checkItem(const workbench::ToolbarItem& rItem) {
    const workbench::ToolbarItemFields fields = workbench::readToolbarItemFields(rItem);
    check(fields.problem.empty());
    if (fields.type == workbench::ITEM_TYPE_SEPARATOR) {
        check(fields.commandUrl.isEmpty() && fields.controlType.isEmpty());
        return;
    }
    check(fields.type == workbench::ITEM_TYPE_BUTTON);
    check(!fields.commandUrl.isEmpty());
    check(isControlKind(fields.controlType));
}

void checkDefinition(const workbench::ToolbarDefinition& rDefinition) {
    const std::string url = rDefinition.resourceURL.toUtf8();
    const std::string prefix = "private:resource/toolbar/";
    check(url.starts_with(prefix) && isToolbarName(url.substr(prefix.size())));
    for (const workbench::ToolbarItem& rItem : rDefinition.items)
        checkItem(rItem);
    checkModules(rDefinition.modules);
}

/// "<file>:<line>: <what>", the line a positive number.
bool namesTheFileAndALine(const std::string& rProblem) {
    const std::string prefix = scratchFile().string() + ":";
    if (!rProblem.starts_with(prefix))
        return false;
    static const std::regex LINE("[1-9][0-9]*: .+", std::regex::extended);
    return std::regex_match(rProblem.substr(prefix.size()), LINE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::vector<std::string> problems;
    const workbench::ProblemReport collect = [&](const std::string& rProblem) {
        problems.push_back(rProblem);
    };
    const std::optional<workbench::ToolbarDefinition> definition =
        workbench::readToolbarDefinition(scratchFile(), collect);
    if (definition) {
        check(problems.empty());
        checkDefinition(*definition);
    } else {
        check(problems.size() == 1, "one report of a refused file");
        check(namesTheFileAndALine(problems.front()), "a line in " + problems.front());
    }
    return 0;
}
