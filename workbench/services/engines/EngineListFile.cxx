// SPDX-License-Identifier: Apache-2.0
#include "EngineListFile.hxx"

#include "EngineTemplates.hxx"

#include "../configuration/ProblemReport.hxx"
#include "../configuration/XmlFile.hxx"

#include <algorithm>

namespace workbench {

namespace {

constexpr const char* ROOT_ELEMENT = "search-engines";
constexpr const char* ENGINE_ELEMENT = "engine";

// libxml2 takes its strings as unsigned UTF-8 bytes; the cast changes the pointer's type and
// copies nothing.
const xmlChar* lcl_xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

/// The engine `element` describes; nothing with `what` set to what is wrong with it.
std::optional<SearchEngine> lcl_engine(const xmlNode* element, std::string& what) {
    if (xmlName(element) != ENGINE_ELEMENT) {
        what = "unknown element <" + xmlName(element) + ">, expected <engine>";
        return std::nullopt;
    }
    const std::optional<std::string> name = xmlAttribute(element, "name");
    const std::optional<std::string> search = xmlAttribute(element, "search");
    const std::optional<std::string> start = xmlAttribute(element, "start");
    if (!name || !search || !start) {
        what = "an <engine> needs the attributes name, search and start";
        return std::nullopt;
    }
    std::optional<std::string> wrong = engineNameProblem(*name);
    const char* part = "name";
    // Each check runs only while `wrong` is still empty, and the assignment inside the condition
    // keeps its answer. So the first failure among name, search and start is the one reported, and
    // `part` names it; it keeps its initial "name" when the name itself is refused.
    if (!wrong && (wrong = searchTemplateProblem(*search)))
        part = "search page";
    if (!wrong && (wrong = startPageProblem(*start)))
        part = "start page";
    if (wrong) {
        what = "the " + std::string(part) + " of the engine '" + *name + "' is refused: " + *wrong;
        return std::nullopt;
    }
    // The icon is the one attribute that may be missing; it then becomes an empty string, which
    // serialize() leaves out again.
    return SearchEngine{*name, *search, *start, xmlAttribute(element, "icon").value_or("")};
}

// Names that differ only in the case of ASCII letters count as the same, so "Wiki" and "wiki"
// cannot both be in one list.
bool lcl_hasName(const std::vector<SearchEngine>& engines, const std::string& name) {
    return std::any_of(engines.begin(), engines.end(), [&](const SearchEngine& engine) {
        return sameEngineName(engine.name, name);
    });
}

} // namespace

std::optional<std::vector<SearchEngine>>
EngineListFile::read(const std::filesystem::path& file, std::string& problem, XmlSource source) {
    std::optional<XmlFile> xml = XmlFile::parse(file, problem, source);
    if (!xml)
        return std::nullopt;
    if (xmlName(xml->root()) != ROOT_ELEMENT) {
        problem = problemAt(file, xmlLine(xml->root()),
                            "the root element is <" + xmlName(xml->root()) +
                                ">, expected <search-engines>");
        return std::nullopt;
    }
    std::vector<SearchEngine> engines;
    for (const xmlNode* element : xmlChildElements(xml->root())) {
        // Fresh for each element, because it doubles as the failure flag: lcl_engine fills it on
        // every path that returns nothing, and a repeated name fills it too. Past the check below,
        // `engine` therefore holds a value and can be dereferenced.
        std::string what;
        std::optional<SearchEngine> engine = lcl_engine(element, what);
        if (engine && lcl_hasName(engines, engine->name))
            what = "the name '" + engine->name + "' is there twice";
        if (!what.empty()) {
            // For a repeated name this is the line of the later element, since only the engines
            // before it are in the list yet.
            problem = problemAt(file, xmlLine(element), what);
            return std::nullopt;
        }
        engines.push_back(std::move(*engine));
    }
    // A root without child elements gives an empty list, which callers must tell apart from
    // nothing, the sign of a failure.
    return engines;
}

// Writes the form that read() takes, but checks nothing itself: a list holding "Wiki" and "wiki"
// would be written and then refused when read again.
std::string EngineListFile::serialize(const std::vector<SearchEngine>& engines) {
    xmlDoc* document = xmlNewDoc(lcl_xml("1.0"));
    xmlNode* root = xmlNewNode(nullptr, lcl_xml(ROOT_ELEMENT));
    xmlDocSetRootElement(document, root);
    for (const SearchEngine& engine : engines) {
        xmlNode* element = xmlNewChild(root, nullptr, lcl_xml(ENGINE_ELEMENT), nullptr);
        // xmlNewProp takes the value as plain text, so the '&' between a template's query fields
        // is passed as it is; escaping it here would escape it twice in the written file.
        xmlNewProp(element, lcl_xml("name"), lcl_xml(engine.name.c_str()));
        xmlNewProp(element, lcl_xml("search"), lcl_xml(engine.searchTemplate.c_str()));
        xmlNewProp(element, lcl_xml("start"), lcl_xml(engine.startPage.c_str()));
        if (!engine.icon.empty())
            xmlNewProp(element, lcl_xml("icon"), lcl_xml(engine.icon.c_str()));
    }
    return xmlDocumentText(document);
}

} // namespace workbench
