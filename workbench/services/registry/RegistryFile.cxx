// SPDX-License-Identifier: Apache-2.0
#include "RegistryFile.hxx"

#include "../configuration/ProblemReport.hxx"
#include "../configuration/XmlFile.hxx"

#include <algorithm>

namespace workbench {

namespace {

// Converts between the tree of registry keys and its XML text. RegistryFile::read parses a file
// and checks each key element on its way into the tree, while serialize builds a document from the
// tree; both recurse, one element per key. Reading is all or nothing: the first wrong element ends
// it and the half-filled tree is dropped. Names are checked on reading but not on writing, so
// whoever adds keys must apply isValidRegistryKeyName first.
constexpr const char* ROOT_ELEMENT = "registry";
constexpr const char* KEY_ELEMENT = "key";

const xmlChar* lcl_xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

/// Reads the keys below `element` into `node`; false with `problem` set at the first wrong one.
bool lcl_readChildren(const xmlNode* element, RegistryNode& node, const std::filesystem::path& file,
                      std::string& problem) {
    for (const xmlNode* child : xmlChildElements(element)) {
        const std::optional<std::string> name = xmlAttribute(child, "name");
        std::string what;
        // The order of the tests matters: the name is dereferenced once it is known to be there,
        // and the duplicate test has to run before children[*name] below creates the entry.
        if (xmlName(child) != KEY_ELEMENT)
            what = joined({"unknown element <", xmlName(child), ">, expected <key>"});
        else if (!name)
            what = "a <key> needs the attribute name";
        else if (!isValidRegistryKeyName(*name))
            what = joined({"'", *name, "' is not a key name: ", REGISTRY_KEY_NAME_RULE});
        else if (node.children.contains(*name))
            what = joined({"the key '", *name, "' is there twice"});
        if (!what.empty()) {
            problem = problemAt(file, xmlLine(child), what);
            return false;
        }
        if (!lcl_readChildren(child, node.children[*name], file, problem))
            return false;
    }
    return true;
}

void lcl_writeChildren(const RegistryNode& node, xmlNode* element) {
    // std::map iterates in name order, so equal trees give equal text whatever order their keys
    // were added in.
    for (const auto& [name, child] : node.children) {
        xmlNode* key = xmlNewChild(element, nullptr, lcl_xml(KEY_ELEMENT), nullptr);
        xmlNewProp(key, lcl_xml("name"), lcl_xml(name.c_str()));
        lcl_writeChildren(child, key);
    }
}

} // namespace

bool isValidRegistryKeyName(const std::string& name) {
    // Without the cast, bytes of non-ASCII UTF-8 such as 0xC3 would be negative where char is
    // signed, and would count as below 0x20.
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || static_cast<unsigned char>(c) < 0x20;
    });
}

std::optional<RegistryNode> RegistryFile::read(const std::filesystem::path& file,
                                               std::string& problem) {
    std::optional<XmlFile> xml = XmlFile::parse(file, problem, XmlSource::Profile);
    if (!xml)
        return std::nullopt;
    if (xmlName(xml->root()) != ROOT_ELEMENT) {
        problem = problemAt(
            file, xmlLine(xml->root()),
            joined({"the root element is <", xmlName(xml->root()), ">, expected <registry>"}));
        return std::nullopt;
    }
    // A registry element without keys yields an empty tree, which is a success and differs from
    // nullopt.
    RegistryNode root;
    if (!lcl_readChildren(xml->root(), root, file, problem))
        return std::nullopt;
    return root;
}

std::string RegistryFile::serialize(const RegistryNode& root) {
    xmlDoc* document = xmlNewDoc(lcl_xml("1.0"));
    xmlNode* element = xmlNewNode(nullptr, lcl_xml(ROOT_ELEMENT));
    // From here on the document owns the element and the nodes added below it.
    xmlDocSetRootElement(document, element);
    lcl_writeChildren(root, element);
    return xmlDocumentText(document);
}

} // namespace workbench
