// SPDX-License-Identifier: Apache-2.0
#include "ToolbarDefinitionReader.hxx"
#include "ModuleToolbarStore.hxx"

#include "../../configuration/XmlFile.hxx"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <vector>

namespace workbench {

using namespace vost;

namespace {

// Turns installed XML toolbar files into ToolbarDefinition objects and hands them to the module
// toolbar store. loadInstalledToolbars walks the setup's folders and calls readToolbarDefinition
// for each file, which parses the XML and lets lcl_definition check and convert the tree. The
// helpers throw a DefinitionProblem at the first thing they refuse, and readToolbarDefinition
// catches it and reports it, so a refused file costs its own toolbar while the loop goes on with
// the next.
constexpr std::array<std::string_view, 4> CONTROL_TYPES{"ImageButton", "Combobox", "DropdownButton",
                                                        "ToggleButton"};

/// What is wrong in a file, where.
struct DefinitionProblem {
    long line;
    std::string what;
};

PropertyValue lcl_property(const char* name, Any value) {
    PropertyValue property;
    property.Name = OUString::fromUtf8(name);
    property.Value = std::move(value);
    return property;
}

/// Letters, digits and underscores: a toolbar's name, or one part of a module identifier.
bool lcl_isName(std::string_view name) {
    // The empty test is needed because all_of is true for an empty range. The spelled-out ASCII
    // ranges do not depend on the locale, and they refuse every byte of a non-ASCII UTF-8
    // character.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

ToolbarItem lcl_separator() {
    // The empty command gives a separator the same "CommandURL" property as a button, so code that
    // looks it up by name needs no special case.
    return {lcl_property("CommandURL", Any(OUString())),
            lcl_property("Type", Any(ITEM_TYPE_SEPARATOR))};
}

ToolbarItem lcl_item(const xmlNode* element) {
    const std::optional<std::string> command = xmlAttribute(element, "command");
    if (!command || command->empty())
        throw DefinitionProblem{xmlLine(element), "an item needs a non-empty \"command\""};
    // "Label" is present even when the file gives none, as an empty string, while "ControlType" is
    // added only when the attribute exists. A record therefore has three or four properties.
    std::vector<PropertyValue> properties{
        lcl_property("CommandURL", Any(OUString::fromUtf8(*command))),
        lcl_property("Label", Any(OUString::fromUtf8(xmlAttribute(element, "label").value_or("")))),
        lcl_property("Type", Any(ITEM_TYPE_BUTTON))};
    if (const std::optional<std::string> control = xmlAttribute(element, "control")) {
        // The match is exact: "ImageButton" passes, "imagebutton" is refused.
        if (std::find(CONTROL_TYPES.begin(), CONTROL_TYPES.end(), *control) == CONTROL_TYPES.end())
            throw DefinitionProblem{xmlLine(element), "unknown control \"" + *control + "\""};
        properties.push_back(lcl_property("ControlType", Any(OUString::fromUtf8(*control))));
    }
    // The sequence gets its length when it is made, so the properties are gathered in a vector
    // until their number is known.
    ToolbarItem item(static_cast<std::int32_t>(properties.size()));
    std::copy(properties.begin(), properties.end(), item.getArray());
    return item;
}

bool lcl_visibleAtStart(const xmlNode* root) {
    // A missing attribute takes the same path as "false". Other spellings, such as "True" or "1",
    // are refused and not read as false.
    const std::string visible = xmlAttribute(root, "visible").value_or("false");
    if (visible != "true" && visible != "false")
        throw DefinitionProblem{xmlLine(root),
                                "\"visible\" is \"true\" or \"false\", not \"" + visible + "\""};
    return visible == "true";
}

/// A module identifier such as "com.qir.vost.text.TextDocument": two or more names joined by
/// dots.
bool lcl_isModuleIdentifier(std::string_view identifier) {
    // The loop below would accept a single name, so the dot is demanded first.
    if (identifier.find('.') == std::string_view::npos)
        return false;
    for (std::size_t nStart = 0;;) {
        const std::size_t nDot = identifier.find('.', nStart);
        // For "a.b" the parts are "a" (start 0, dot at 1) and "b" (start 2, no dot). In the last
        // round nDot is npos, and substr cuts the oversized count to what is left. A leading,
        // trailing or doubled dot gives an empty part, which lcl_isName refuses.
        if (!lcl_isName(identifier.substr(nStart, nDot - nStart)))
            return false;
        if (nDot == std::string_view::npos)
            return true;
        nStart = nDot + 1;
    }
}

/// The blank-separated words of an attribute's value.
std::vector<std::string> lcl_words(const std::string& value) {
    std::vector<std::string> words;
    std::istringstream stream(value);
    // Extraction skips runs of blanks, tabs and line breaks, so no word is empty and a list may
    // span several lines.
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// The modules named by "modules"; none when it is left out, so every module has the toolbar.
std::optional<std::vector<OUString>> lcl_modules(const xmlNode* root) {
    const std::optional<std::string> value = xmlAttribute(root, "modules");
    if (!value)
        return std::nullopt;
    const std::vector<std::string> words = lcl_words(*value);
    // An attribute that is there but blank is an error, because an empty list must not be confused
    // with nullopt, which stands for every module.
    if (words.empty())
        throw DefinitionProblem{xmlLine(root), "\"modules\" names no module; leave it out for "
                                               "every module"};
    std::vector<OUString> modules;
    for (const std::string& word : words) {
        if (!lcl_isModuleIdentifier(word))
            throw DefinitionProblem{xmlLine(root),
                                    "\"modules\" holds \"" + word +
                                        "\", not a module identifier (names of letters, digits "
                                        "and underscores joined by dots)"};
        modules.push_back(OUString::fromUtf8(word));
    }
    return modules;
}

ToolbarDefinition lcl_definition(const xmlNode* root) {
    if (xmlName(root) != "toolbar")
        throw DefinitionProblem{xmlLine(root),
                                "the root element is <" + xmlName(root) + ">, not <toolbar>"};
    const std::string name = xmlAttribute(root, "name").value_or("");
    if (!lcl_isName(name))
        throw DefinitionProblem{xmlLine(root), "the toolbar needs a \"name\" of letters, digits "
                                               "and underscores, not \"" +
                                                   name + "\""};
    ToolbarDefinition definition;
    // The name goes into the URL only after lcl_isName has passed it, so it cannot bring in a
    // slash or another separator.
    definition.resourceURL = toolbarResourceUrl(name.c_str());
    definition.visibleAtStart = lcl_visibleAtStart(root);
    definition.modules = lcl_modules(root);
    // Items and separators share one list in document order, which becomes their order on the
    // toolbar. One unknown element abandons the whole definition, including the items already
    // read.
    for (const xmlNode* child : xmlChildElements(root)) {
        if (xmlName(child) == "item")
            definition.items.push_back(lcl_item(child));
        else if (xmlName(child) == "separator")
            definition.items.push_back(lcl_separator());
        else
            throw DefinitionProblem{xmlLine(child), "unknown element <" + xmlName(child) + ">"};
    }
    return definition;
}

} // namespace

std::optional<ToolbarDefinition> readToolbarDefinition(const std::filesystem::path& file,
                                                       const ProblemReport& report) {
    std::string error;
    const std::optional<XmlFile> xml = XmlFile::parse(file, error, XmlSource::Installed);
    if (!xml) {
        report(error);
        return std::nullopt;
    }
    try {
        return lcl_definition(xml->root());
    } catch (const DefinitionProblem& problem) {
        report(problemAt(file, problem.line, problem.what + "; the toolbar is left out"));
        return std::nullopt;
    }
}

void loadInstalledToolbars(HostContext& rContext) {
    const ProblemReport report = journalingProblemReport(rContext);
    for (const std::filesystem::path& folder : rContext.setup.installedToolbarDirs) {
        // With an error code, a folder that cannot be opened gives an empty range instead of an
        // exception: the loop is skipped, the problem is reported below, and the next folder still
        // gets its turn.
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".xml")
                files.push_back(entry.path());
        if (error)
            report(problemAt(folder, 0, "cannot be read: " + error.message()));
        // Directory order is unspecified, so sorting makes the order in which toolbars are added
        // repeatable. It holds within one folder; the folders themselves keep the setup's order.
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files)
            if (std::optional<ToolbarDefinition> definition = readToolbarDefinition(file, report))
                ModuleToolbarStore::of(rContext).addAddonToolbar(std::move(*definition));
    }
}

} // namespace workbench
