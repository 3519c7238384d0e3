// SPDX-License-Identifier: Apache-2.0
#include "UserLayer.hxx"

#include "ConfigValue.hxx"
#include "XmlFile.hxx"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

namespace workbench {

namespace {

// Converts the user's changes between their XML file and a map keyed by node, key name and
// language. load keeps each entry it can use and sets damaged when something was unreadable, so
// that the caller can keep the file aside before overwriting it. Types and texts are taken as
// written here; whether they fit the declared key is not checked. serialize writes the same
// attributes that lcl_readEntry expects, so the two have to change together.
constexpr const char* ROOT_ELEMENT = "user-layer";

// Every value a commit writes must be read back at the next start, or the whole layer is lost.
constexpr std::size_t MAX_UTF8_BYTES_PER_UTF16_UNIT = 3;
// One UTF-16 unit takes at most three bytes in UTF-8; a surrogate pair takes four for its two
// units, which is less per unit. The longest permitted text therefore stays within the parser's
// limit for a text node.
static_assert(MAX_TEXT_LENGTH * MAX_UTF8_BYTES_PER_UTF16_UNIT <= XML_MAX_TEXT_LENGTH);

const xmlChar* lcl_xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const xmlChar* lcl_xml(const std::string& text) { return lcl_xml(text.c_str()); }

// Adds one entry to the layer, or reports why it cannot and returns false, which load turns into
// the damaged flag.
bool lcl_readEntry(const xmlNode* element, UserLayer& layer, const std::filesystem::path& file,
                   const ProblemReport& report) {
    const std::optional<std::string> node = xmlAttribute(element, "node");
    const std::optional<std::string> name = xmlAttribute(element, "name");
    const std::optional<std::string> type = xmlAttribute(element, "type");
    if (xmlName(element) != "value" || !node || !name || !type) {
        const std::string what = xmlName(element) == "value"
                                     ? "a <value> needs the attributes node, name and type"
                                     : joined({"unknown element <", xmlName(element), ">"});
        report(problemAt(file, xmlLine(element),
                         what + "; it is ignored, and the next change keeps the file aside"));
        return false;
    }
    std::string text = xmlText(element);
    if (!utf8FitsTextLength(text)) {
        report(problemAt(
            file, xmlLine(element),
            joined({"the value of key '", *name, "' of ", *node, " is ", tooLongForAValue(),
                    "; it is ignored, and the next change keeps the file aside"})));
        return false;
    }
    // No language becomes the empty string, the form for which serialize leaves the attribute out
    // again.
    const std::string language = xmlAttribute(element, "lang").value_or("");
    // A repeated node, name and language replaces the earlier entry, so the last one in the file
    // counts. The line is kept for later messages, and the parsed value stays unset at this point.
    layer.entries[{*node, *name, language}] =
        UserLayer::Entry{*type, std::move(text), xmlLine(element), std::nullopt};
    return true;
}

} // namespace

UserLayer UserLayer::load(const std::filesystem::path& file, const ProblemReport& report,
                          bool& damaged) {
    UserLayer layer;
    damaged = false;
    std::error_code error;
    // A missing file is the normal state before the first commit and gives an empty, undamaged
    // layer. The error code keeps status from throwing; on other failures the parse below is still
    // tried.
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found)
        return layer;
    std::string parseError;
    std::optional<XmlFile> xml = XmlFile::parse(file, parseError, XmlSource::Profile);
    if (!xml) {
        report(parseError + "; the user's changes in it are not used, and the next change keeps "
                            "the file aside");
        damaged = true;
        return layer;
    }
    if (xmlName(xml->root()) != ROOT_ELEMENT) {
        report(problemAt(file, xmlLine(xml->root()),
                         joined({"the root element is <", xmlName(xml->root()),
                                 ">, expected <user-layer>; the next change keeps the file "
                                 "aside"})));
        damaged = true;
        return layer;
    }
    // The loop goes on after a bad entry: with three entries of which the second lacks its type,
    // the first and third are loaded and damaged is true.
    for (const xmlNode* element : xmlChildElements(xml->root()))
        if (!lcl_readEntry(element, layer, file, report))
            damaged = true;
    return layer;
}

std::string UserLayer::serialize() const {
    xmlDoc* document = xmlNewDoc(lcl_xml("1.0"));
    xmlNode* root = xmlNewNode(nullptr, lcl_xml(ROOT_ELEMENT));
    xmlDocSetRootElement(document, root);
    for (const auto& [key, entry] : entries) {
        const auto& [node, name, language] = key;
        // xmlNewTextChild escapes special characters, so a text such as "a & b" is read back
        // unchanged; xmlNewChild would take the ampersand for the start of an entity. The stored
        // text is written, not the parsed value.
        xmlNode* element = xmlNewTextChild(root, nullptr, lcl_xml("value"), lcl_xml(entry.text));
        xmlNewProp(element, lcl_xml("node"), lcl_xml(node));
        xmlNewProp(element, lcl_xml("name"), lcl_xml(name));
        if (!language.empty())
            xmlNewProp(element, lcl_xml("lang"), lcl_xml(language));
        xmlNewProp(element, lcl_xml("type"), lcl_xml(entry.type));
    }
    return xmlDocumentText(document);
}

} // namespace workbench
